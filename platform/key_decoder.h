// Turns the bytes a terminal sends into input events: ASCII characters,
// control keys, escape sequences of the xterm family (arrows,
// Home/End, Ins/Del, PgUp/PgDn with Ctrl and Shift, F1-F12), Alt+key as ESC
// followed by the key, and SGR (1006) and X10 mouse reports. A character
// beyond ASCII (a UTF-8 sequence, or a stray byte of one) and a control byte
// that is no key arrive as kOtherCharKey, so that a field can refuse them.
//
// A lone Esc is told apart from the start of a sequence by time: when the
// bytes after an ESC do not arrive within kEscapeDelay, the ESC is a key of
// its own (expire() delivers it). Two left-button presses on the same cell
// within kDoubleClickTime make the second one a double click.
#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "platform/display.h"

namespace platform {

class KeyDecoder {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  static constexpr std::chrono::milliseconds kEscapeDelay{40};
  static constexpr std::chrono::milliseconds kDoubleClickTime{400};

  // Adds bytes received at time `now`; complete events become available.
  void feed(std::string_view bytes, TimePoint now);

  // Delivers a pending lone ESC (or an unfinished sequence as its keys) when
  // kEscapeDelay has passed since its first byte.
  void expire(TimePoint now);

  // True while bytes wait for more bytes or for the escape delay; the
  // caller then waits at most until deadline().
  bool pending() const { return !buffer_.empty(); }
  TimePoint deadline() const { return started_ + kEscapeDelay; }

  bool has_event() const { return !events_.empty(); }
  InputEvent take_event();

 private:
  void parse(TimePoint now, bool timed_out);
  // Tries to decode one event at the start of buffer_; returns the bytes it
  // used, 0 when more bytes are needed.
  std::size_t decode_one(bool timed_out);
  std::size_t decode_escape(bool timed_out);
  void mouse_press(int row, int column);

  std::string buffer_;
  TimePoint started_{};
  TimePoint now_{};
  std::deque<InputEvent> events_;
  TimePoint last_press_time_{};
  int last_press_row_ = -1;
  int last_press_column_ = -1;
  bool last_was_double_ = false;
};

}  // namespace platform
