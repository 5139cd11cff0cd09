// The device interface of the text screen: a display that shows a screen
// buffer, an input source of key, mouse, resize and interrupt events, and a
// clock. Two backends implement it: the terminal (ncurses_terminal.h) and the
// virtual screen for tests (virtual_screen.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/keys.h"
#include "platform/screen_cells.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;

  // Shows `frame`. Only the cells that differ from the frame shown last are
  // sent to the device.
  virtual void present(const ScreenBuffer& frame) = 0;

  // Sends the whole of the last frame again (after a resize or when the
  // device's picture may have been disturbed).
  virtual void repaint() = 0;

  // The terminal bell (a frequency and duration cannot be honoured).
  virtual void bell() = 0;
};

struct InputEvent {
  enum class Kind {
    kKey,        // `key` holds the key code
    kMouse,      // a left-button press at (row, column); `double_click` set
                 // for the second press of a double click
    kResize,     // the device changed size: repaint
    kInterrupt,  // SIGINT, SIGTERM or SIGHUP (`signal`): end the turn, then the program
  };
  Kind kind = Kind::kKey;
  KeyCode key = kNoKey;
  int row = 0;  // 1-based screen position of a mouse event
  int column = 0;
  bool double_click = false;
  int signal = 0;  // of an interrupt: SIGINT (also the Ctrl+C key), SIGTERM or SIGHUP

  static InputEvent Key(KeyCode k) { return InputEvent{Kind::kKey, k, 0, 0, false}; }
  static InputEvent Click(int row, int column, bool double_click = false) {
    return InputEvent{Kind::kMouse, kNoKey, row, column, double_click};
  }
  static InputEvent Resize() { return InputEvent{Kind::kResize}; }
  static InputEvent Interrupt(int signal) {
    return InputEvent{Kind::kInterrupt, kNoKey, 0, 0, false, signal};
  }
};

class Input {
 public:
  virtual ~Input() = default;

  // The next event. `wait` empty waits as long as it takes; a zero wait only
  // looks (nothing waiting gives nullopt).
  virtual std::optional<InputEvent> next(std::optional<std::chrono::milliseconds> wait) = 0;
};

// Local date and time.
struct LocalDateTime {
  int year = 0, month = 0, day = 0;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
};

// The system's local time.
class SystemClock final : public Clock {
 public:
  LocalDateTime now() const override;
};

}  // namespace platform
