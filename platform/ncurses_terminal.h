// The real terminal as the program's screen, through ncursesw.
//
//   platform::TerminalScreen terminal;
//   if (!terminal.start()) {            // no tty, unknown TERM, ...
//     std::fprintf(stderr, "%s\n", terminal.error().c_str());
//     return 1;
//   }
//   platform::ScreenSession session(terminal);
//   ...                                 // the program's windows
//   terminal.stop();                    // also done by the destructor
//
// start() switches to the alternate screen, raw keyboard input and xterm
// mouse reporting (clicks, SGR format). The 80x25 screen is drawn at the top
// left of the terminal: PC glyphs as Unicode where the locale is UTF-8, else
// as ASCII look-alikes; the 16 PC text colours map to the terminal's colours
// (8-colour terminals show bright foregrounds in bold); with NO_COLOR set,
// or no colours, attributes map to normal, bold and reverse video; hot
// letters are underlined where the terminal can (terminal_look.h). A
// terminal smaller than 80x25 shows a "needs 80x25" notice until it is made
// large enough (keys and clicks meanwhile are dropped); a resize repaints.
//
// The terminal is restored on every way out: stop(), the destructor,
// exit() (halt_program included), and the crash signals SIGSEGV, SIGBUS,
// SIGILL, SIGFPE and SIGABRT (which then end the program as they would).
// SIGINT, SIGTERM, SIGHUP and the Ctrl+C key arrive as an interrupt event
// with their signal (Ctrl+C as SIGINT), and so does a terminal that went
// away (as SIGHUP); see interrupt_requested() in screen.h.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/key_decoder.h"
#include "platform/terminal_look.h"

namespace platform {

class TerminalScreen final : public Display, public Input, public Clock {
 public:
  TerminalScreen() = default;
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Takes over the terminal. False, with error() saying why (a short phrase
  // for the caller to put after its own name), when standard
  // input or output is not a terminal or TERM names no usable terminal.
  [[nodiscard]] bool start();
  // Gives the terminal back as it was; does nothing when not started.
  void stop();
  const std::string& error() const { return error_; }

  // Display
  void present(const ScreenBuffer& frame) override;
  void repaint() override;
  void bell() override;

  // Input
  std::optional<InputEvent> next(std::optional<std::chrono::milliseconds> wait) override;

  // Clock
  LocalDateTime now() const override { return clock_.now(); }

 private:
  void draw_cell(int row, int column, const Cell& cell);
  bool large_enough() const;
  void show_size_notice();
  void handle_resize();
  void handle_resize_from_terminal();

  bool started_ = false;
  void* terminal_ = nullptr;  // the ncurses SCREEN
  bool utf8_ = false;
  TerminalAbilities abilities_;
  bool too_small_ = false;
  std::array<bool, 256> pair_ready_{};  // colour pairs set up so far
  std::string error_;
  ScreenBuffer shown_;        // what the terminal shows
  bool shown_valid_ = false;  // false: the next present sends every cell
  KeyDecoder decoder_;
  SystemClock clock_;
};

}  // namespace platform
