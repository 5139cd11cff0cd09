// Fuzz target: typing into an entry field. The input's first line is a
// picture, the rest the bytes typed, through the key decoder as from a
// terminal. A value the field stores is exactly the one typed (never cut),
// and a number shows in its picture as a text that reads back as the value.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/decimal.h"
#include "platform/entry_editor.h"
#include "platform/key_decoder.h"
#include "platform/picture.h"
#include "platform/real_mode.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// Typing that stores 0: nothing but blanks, signs and points.
bool StoresZero(const std::string& typed) {
  return typed.find_first_not_of(" -.") == std::string::npos;
}

void CheckNumberEntry(const platform::Picture& picture, const platform::EntryEditor& editor) {
  const std::string& typed = editor.typed();
  const std::optional<std::int64_t> value = platform::parse_number_entry(typed, picture);
  if (value) Require(platform::starts_number_entry(typed, picture));
  const std::int64_t expected = StoresZero(typed) ? 0 : value.value_or(0);

  std::string text;
  platform::FieldVar text_var(text);
  const bool stored = editor.commit(text_var);
  Require(stored == (StoresZero(typed) || value.has_value()));
  if (!stored) return;
  Require(text == platform::decimal_text(expected, picture.places));

  constexpr std::int64_t kDecimalLimit = 10'000'000'000'000;  // whole numbers of a DECIMAL(15,2)
  if (picture.places > 2 || expected >= kDecimalLimit || expected <= -kDecimalLimit) return;
  platform::Decimal<15, 2> decimal{};
  platform::FieldVar decimal_var(decimal);
  Require(editor.commit(decimal_var));
  std::int64_t scaled = expected;
  for (int p = picture.places; p < 2; ++p) scaled *= 10;
  Require(decimal.scaled() == scaled);
  // What the field shows of the stored value reads back as it.
  const std::string shown = platform::format_number(decimal.value(), picture);
  Require(shown.size() == static_cast<std::size_t>(picture.width));
  if (expected < 0 && !picture.sign) return;  // shown without its sign
  const std::optional<std::int64_t> again = platform::parse_number_entry(shown, picture);
  Require(again.has_value() && *again == expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::set_arithmetic_mode();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end_of_line = input.find('\n');
  if (end_of_line == std::string_view::npos) return 0;
  const std::optional<platform::Picture> picture =
      platform::parse_picture(input.substr(0, end_of_line));
  if (!picture) return 0;

  std::string start;
  platform::FieldVar start_var(start);
  platform::EntryEditor editor(*picture, start_var);
  platform::KeyDecoder decoder;
  decoder.feed(input.substr(end_of_line + 1), {});
  decoder.expire(platform::KeyDecoder::TimePoint{} + platform::KeyDecoder::kEscapeDelay);
  while (decoder.has_event()) {
    const platform::InputEvent e = decoder.take_event();
    if (e.kind != platform::InputEvent::Kind::kKey) continue;
    editor.key(e.key);
    if (picture->kind == platform::PictureKind::kNumber ||
        picture->kind == platform::PictureKind::kText) {
      Require(editor.typed().size() <= static_cast<std::size_t>(picture->width));
    }
    if (picture->kind == platform::PictureKind::kNumber) CheckNumberEntry(*picture, editor);
  }
  if (picture->kind == platform::PictureKind::kPattern) {
    std::string held;
    platform::FieldVar held_var(held);
    if (editor.commit(held_var)) {
      Require(held == platform::fill_pattern(editor.typed(), *picture).value_or(""));
    }
  } else if (picture->kind != platform::PictureKind::kNumber) {
    std::string text;
    platform::FieldVar text_var(text);
    (void)editor.commit(text_var);  // dates, times and texts: no fault, whatever was typed
  }
  return 0;
}
