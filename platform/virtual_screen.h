// A virtual 80x25 screen for tests: a Display that keeps what it was shown
// and an Input that plays a script of keys, mouse clicks and checks.
//
//   VirtualScreen vs;
//   ScreenSession session(vs);              // screen.h
//   vs.type("12.5").key(kEnterKey).then([&] { EXPECT_EQ(vs.row(3), ...); });
//
// When the program asks for input and the script is used up, next() throws
// VirtualScreen::ScriptExhausted, so a test that expects more input than it
// scripted fails instead of hanging. A zero-wait look never throws, and
// never gets past a check: the keys scripted up to the next check count as
// typed ahead, those after it as pressed later.
#pragma once

#include <chrono>
#include <csignal>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/display.h"

namespace platform {

class VirtualScreen final : public Display, public Input, public Clock {
 public:
  struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("virtual screen: input script used up") {}
  };

  // Script steps, played in order.
  VirtualScreen& key(KeyCode k);
  VirtualScreen& keys(std::initializer_list<KeyCode> ks);
  VirtualScreen& type(std::string_view text);  // one key per character
  // Bytes as a terminal sends them, decoded as the terminal backend does
  // (key_decoder.h): "\t" is Tab, "\r" Enter, "\x1b[A" Up, UTF-8 text ...
  VirtualScreen& paste(std::string_view bytes);
  VirtualScreen& click(int row, int column);
  VirtualScreen& double_click(int row, int column);  // press, then second press
  VirtualScreen& interrupt(int signal = SIGTERM);
  VirtualScreen& resize();
  // Runs `check` when the program next asks for input at this point of the
  // script (the screen then shows everything presented so far).
  VirtualScreen& then(std::function<void()> check);
  // The user waits for the program: the steps after it are pressed only
  // once it waits for input (a key answering what it shows then, never a
  // key typed ahead). A check does the same.
  VirtualScreen& pause();

  bool script_done() const { return script_.empty(); }

  // What was shown last.
  const ScreenBuffer& frame() const { return frame_; }
  std::string row(int r) const { return frame_.row_text(r); }
  // Row text without trailing blanks.
  std::string row_trimmed(int r) const;
  // Columns first..last (1-based, inclusive) of row r.
  std::string text_at(int r, int first, int last) const;
  uint8_t attr_at(int r, int c) const { return frame_.at(r, c).attr; }
  // The whole screen, rows joined by "\n", trailing blanks dropped.
  std::string snapshot() const;

  // Counters for tests and benchmarks.
  int bells() const { return bells_; }
  long cells_sent() const { return cells_sent_; }  // cells changed by present()
  int presents() const { return presents_; }

  // The clock's fixed time.
  void set_time(const LocalDateTime& t) { time_ = t; }

  // Display
  void present(const ScreenBuffer& frame) override;
  void repaint() override {}
  void bell() override { ++bells_; }

  // Input
  std::optional<InputEvent> next(std::optional<std::chrono::milliseconds> wait) override;

  // Clock
  LocalDateTime now() const override { return time_; }

 private:
  using Step = std::variant<InputEvent, std::function<void()>>;
  std::deque<Step> script_;
  ScreenBuffer frame_;
  int bells_ = 0;
  long cells_sent_ = 0;
  int presents_ = 0;
  LocalDateTime time_{2027, 1, 1, 9, 30, 0, 0};
};

}  // namespace platform
