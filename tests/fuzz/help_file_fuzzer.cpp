// Fuzz target: the help-file reader and viewer. The input's first line is
// a help id, the rest a help file. The topic's lines hold no line break;
// the viewer scrolls through it, closes on Esc and restores the screen.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/fixed_string.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/real_mode.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/temp_folder.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

const drav_test::TempFolder& Folder() {
  static const drav_test::TempFolder folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::set_arithmetic_mode();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end_of_line = input.find('\n');
  const std::string_view help_id = input.substr(0, end_of_line);
  const std::string_view file_text =
      end_of_line == std::string_view::npos ? std::string_view() : input.substr(end_of_line + 1);
  const std::string path = (Folder().path() / "FUZZ.HLP").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(file_text.data(), static_cast<std::streamsize>(file_text.size()));

  const auto topic = platform::read_help_topic(path, help_id);
  if (topic) {
    Require(topic->heading.find('\n') == std::string::npos);
    for (const std::string& line : topic->lines) Require(line.find('\n') == std::string::npos);
  }

  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  platform::screen_buffer().write(12, 10, "beneath the help", platform::kAttrNormal);
  const platform::ScreenBuffer beneath = platform::screen_buffer();
  platform::set_help_file(path);
  screen.pause();
  if (topic && !platform::trim_right(help_id).empty()) {  // else the "no help" notice
    screen.keys({platform::kPgDnKey, platform::kEndKey, platform::kUpKey, platform::kPgUpKey,
                 platform::kDownKey, platform::kHomeKey});
  }
  screen.key(platform::kEscKey);
  platform::show_help(help_id);
  Require(screen.script_done());
  Require(platform::screen_buffer() == beneath);
  platform::set_help_file("");
  return 0;
}
