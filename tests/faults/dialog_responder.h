// An input for a procedure whose path depends on where a fault strikes: it
// answers every warning window and message box on the screen with Enter
// (keeping the screen as it showed the dialog), otherwise plays its script
// of keys, and once the script is used up presses Esc, which leaves a form
// through its Cancel and a window through its Exit. A dialog ends the
// script: what was to be typed after it goes (a user told of a failure
// leaves, with Esc).
//
//   platform::VirtualScreen screen;
//   DialogResponder responder(screen, {platform::KeyCode('1'), platform::kEnterKey});
//   platform::ScreenSession session(screen, responder, screen);
//   UpdateMonthlyData();
//   responder.dialogs()  // every dialog answered, as a screen snapshot
//
// Nothing is ever typed ahead: a look that does not wait finds no key. A
// procedure that asks for more than kEventLimit events is taken to be stuck
// (the responder throws).
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/screen_cells.h"
#include "platform/virtual_screen.h"

namespace drav_test {

class DialogResponder final : public platform::Input {
 public:
  static constexpr int kEventLimit = 2000;

  DialogResponder(platform::VirtualScreen& screen, std::vector<platform::KeyCode> script)
      : screen_(screen), script_(script.begin(), script.end()) {}

  std::optional<platform::InputEvent> next(std::optional<std::chrono::milliseconds> wait) override {
    if (wait) return std::nullopt;
    if (++events_ > kEventLimit) throw std::runtime_error("the procedure does not end");
    if (ShowsDialog(screen_.frame())) {
      dialogs_.push_back(screen_.snapshot());
      script_.clear();
      return platform::InputEvent::Key(platform::kEnterKey);
    }
    if (script_.empty()) return platform::InputEvent::Key(platform::kEscKey);
    const platform::KeyCode key = script_.front();
    script_.pop_front();
    return platform::InputEvent::Key(key);
  }

  const std::vector<std::string>& dialogs() const { return dialogs_; }

  // The warning window (its bottom edge) or the message box (its red top
  // edge, 51 columns wide).
  static bool ShowsDialog(const platform::ScreenBuffer& frame) {
    static const std::string kWarningEdge = "█" + Repeat("▄", 51) + "█";
    static const std::string kBoxEdge = "┌" + Repeat("─", 49) + "┐";
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      const std::string text = frame.row_text(row);
      if (text.find(kWarningEdge) != std::string::npos) return true;
      const std::size_t box = text.find(kBoxEdge);
      if (box != std::string::npos && frame.at(row, ColumnOf(text, box)).attr == 0x4F) return true;
    }
    return false;
  }

 private:
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }
  // The screen column of byte `offset` of a row's UTF-8 text.
  static int ColumnOf(const std::string& text, std::size_t offset) {
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
  }

  platform::VirtualScreen& screen_;
  std::deque<platform::KeyCode> script_;
  std::vector<std::string> dialogs_;
  int events_ = 0;
};

}  // namespace drav_test
