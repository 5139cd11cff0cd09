// A display that records what GraphDataProgressWindow showed in each frame
// presented while it was open: its message and its bar, and keeps the
// frames for golden screens. Frames pass on to the virtual screen.
//
//   platform::VirtualScreen screen;
//   ProgressRecorder recorder(screen);
//   platform::ScreenSession session(recorder, screen, screen);
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/virtual_screen.h"

namespace drav::test {

// One frame of the window: the message (trailing blanks dropped) and the
// bar, -1 when blank, else its full cells (the rest light shades).
struct ProgressState {
  std::string message;
  int bar = -1;
  friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

class ProgressRecorder final : public platform::Display {
 public:
  explicit ProgressRecorder(platform::VirtualScreen& screen) : screen_(screen) {}

  void present(const platform::ScreenBuffer& frame) override {
    screen_.present(frame);
    const int title_row = TitleRow(frame);
    if (title_row == 0) return;
    const int row = title_row + 2;
    ProgressState state;
    state.message = Trimmed(frame, row, 9, 21);
    state.bar = BarCells(frame, row);
    states_.push_back(state);
    frames_.emplace_back(state, frame);
  }
  void repaint() override { screen_.repaint(); }
  void bell() override { screen_.bell(); }

  const std::vector<ProgressState>& states() const { return states_; }

  // The messages in the order they were first shown after one another.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const ProgressState& s : states_) {
      if (messages.empty() || messages.back() != s.message) messages.push_back(s.message);
    }
    return messages;
  }

  // The bars shown with `message`, a bar shown twice running once.
  std::vector<int> Bars(const std::string& message) const {
    std::vector<int> bars;
    std::optional<ProgressState> previous;
    for (const ProgressState& s : states_) {
      if (s.message == message && (!previous || !(*previous == s))) bars.push_back(s.bar);
      previous = s;
    }
    return bars;
  }

  // The last frame that showed `state`.
  std::optional<platform::ScreenBuffer> FrameOf(const ProgressState& state) const {
    std::optional<platform::ScreenBuffer> found;
    for (const auto& [s, frame] : frames_) {
      if (s == state) found = frame;
    }
    return found;
  }

 private:
  static int TitleRow(const platform::ScreenBuffer& frame) {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      if (frame.row_text(row).find("Setting up Graphic Data") != std::string::npos) return row;
    }
    return 0;
  }
  static std::string Trimmed(const platform::ScreenBuffer& frame, int row, int first, int last) {
    std::u32string cells;
    for (int c = first; c <= last; ++c) cells.push_back(frame.at(row, c).ch);
    while (!cells.empty() && cells.back() == U' ') cells.pop_back();
    return platform::encode_utf8(cells);
  }
  static int BarCells(const platform::ScreenBuffer& frame, int row) {
    int full = 0, light = 0;
    for (int c = 23; c <= 72; ++c) {
      const char32_t ch = frame.at(row, c).ch;
      if (ch == U'█') ++full;
      if (ch == U'░') ++light;
    }
    if (full == 0 && light == 0) return -1;
    EXPECT_EQ(full + light, 50) << "a bar of 50 cells";
    return full;
  }

  platform::VirtualScreen& screen_;
  std::vector<ProgressState> states_;
  std::vector<std::pair<ProgressState, platform::ScreenBuffer>> frames_;
};

}  // namespace drav::test
