// A display for windows that the program shows while it computes, without
// asking for input (so a VirtualScreen `then` step never sees them): it
// passes every frame on to the virtual screen and keeps the first frame
// that shows a given text.
//
//   platform::VirtualScreen screen;
//   drav_test::FrameCatcher catcher(screen, "Computing Forecast");
//   platform::ScreenSession session(catcher, screen, screen);
#pragma once

#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/virtual_screen.h"

namespace drav_test {

class FrameCatcher final : public platform::Display {
 public:
  FrameCatcher(platform::VirtualScreen& screen, std::string text)
      : screen_(screen), text_(std::move(text)) {}

  // The first frame presented that shows the text, if any did.
  const std::optional<platform::ScreenBuffer>& caught() const { return caught_; }

  void present(const platform::ScreenBuffer& frame) override {
    screen_.present(frame);
    if (!caught_ && Shows(frame)) caught_ = frame;
  }
  void repaint() override { screen_.repaint(); }
  void bell() override { screen_.bell(); }

 private:
  bool Shows(const platform::ScreenBuffer& frame) const {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      if (frame.row_text(row).find(text_) != std::string::npos) return true;
    }
    return false;
  }

  platform::VirtualScreen& screen_;
  std::string text_;
  std::optional<platform::ScreenBuffer> caught_;
};

}  // namespace drav_test
