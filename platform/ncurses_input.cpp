// Input side of the terminal backend: bytes from the terminal through the
// key decoder, signals through their pipe.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/ncurses_terminal.h"
#include "platform/terminal_signals.h"

namespace platform {

void TerminalScreen::handle_resize_from_terminal() {
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resize_term(ws.ws_row, ws.ws_col);
  }
  handle_resize();
}

std::optional<InputEvent> TerminalScreen::next(std::optional<std::chrono::milliseconds> wait) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (;;) {
    if (decoder_.has_event()) {
      InputEvent e = decoder_.take_event();
      if (e.kind == InputEvent::Kind::kKey && e.key == ctrl_key('C'))
        return InputEvent::Interrupt(SIGINT);
      if (too_small_) continue;  // the screen cannot be seen: keys would act blind
      return e;
    }
    const auto now = Clock::now();
    decoder_.expire(now);
    if (decoder_.has_event()) continue;

    // How long to wait: the caller's limit, and the escape delay while an
    // ESC waits for the rest of its sequence.
    int timeout_ms = -1;
    if (wait) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + *wait - now);
      timeout_ms = left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }
    if (decoder_.pending()) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(decoder_.deadline() - now);
      const int pending_ms = left.count() > 0 ? static_cast<int>(left.count()) + 1 : 0;
      if (timeout_ms < 0 || pending_ms < timeout_ms) timeout_ms = pending_ms;
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signal_fd(), POLLIN, 0}};
    const int ready = ::poll(fds, terminal_signal_fd() >= 0 ? 2 : 1, timeout_ms);
    if (ready < 0) continue;  // EINTR: a signal; its pipe byte is read next
    if (fds[1].revents & POLLIN) {
      switch (take_terminal_signal()) {
        case TerminalSignal::kInterrupt: return InputEvent::Interrupt(SIGINT);
        case TerminalSignal::kTerminate: return InputEvent::Interrupt(SIGTERM);
        case TerminalSignal::kHangup: return InputEvent::Interrupt(SIGHUP);
        case TerminalSignal::kResize: handle_resize_from_terminal(); return InputEvent::Resize();
        case TerminalSignal::kNone: break;
      }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char bytes[256];
      const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
      if (n <= 0) return InputEvent::Interrupt(SIGHUP);  // the terminal went away
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), Clock::now());
      continue;
    }
    if (ready == 0) {
      decoder_.expire(Clock::now());
      if (decoder_.has_event()) continue;
      if (wait && Clock::now() - start >= *wait) return std::nullopt;
    }
  }
}

}  // namespace platform
