// Signals of the terminal backend: interrupt requests and resizes reach the
// input loop through a pipe; crash signals restore the terminal first.
#pragma once

namespace platform {

enum class TerminalSignal : char {
  kNone = 0,
  kInterrupt = 'I',  // SIGINT
  kTerminate = 'T',  // SIGTERM
  kHangup = 'H',     // SIGHUP
  kResize = 'W',
};

// Saves the terminal modes and installs the handlers (SIGINT, SIGTERM,
// SIGHUP, SIGWINCH, and the crash signals). Returns false when the pipe
// cannot be made.
[[nodiscard]] bool install_terminal_signals();
// Puts the previous handlers back.
void remove_terminal_signals();

// The read end of the pipe (-1 when not installed), and the next signal
// waiting in it (kNone when none).
int terminal_signal_fd();
TerminalSignal take_terminal_signal();

}  // namespace platform
