/*
 * Passes signals to the program through a pipe: the handlers write one byte for each signal, and
 * take_terminal_signal reads them back outside signal context. Crash signals bypass the pipe and
 * restore the terminal directly.
 */
#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Handler state: plain data that an async signal handler may touch.
int g_pipe[2] = {-1, -1};
termios g_saved_modes{};
bool g_have_modes = false;

constexpr int kRequestSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// Indexed by signal number, so a signal given to install must be below 32.
struct sigaction g_previous[32];

// Mouse off, attributes reset, cursor shown, main screen back.
constexpr char kRestoreSequence[] = "\033[?1006l\033[?1000l\033[0m\033[?25h\033[?1049l";

void notify(char what) {
  if (g_pipe[1] < 0) return;
  // The handler may interrupt code that is about to check errno, so write must not leave its own
  // value there.
  const int saved_errno = errno;
  [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &what, 1);
  errno = saved_errno;
}

void on_request(int sig) {
  const TerminalSignal what = sig == SIGTERM  ? TerminalSignal::kTerminate
                              : sig == SIGHUP ? TerminalSignal::kHangup
                                              : TerminalSignal::kInterrupt;
  notify(static_cast<char>(what));
}
void on_resize(int) { notify(static_cast<char>(TerminalSignal::kResize)); }

void on_crash(int sig) {
  // Only calls allowed in a signal handler are used here. The length leaves out the closing NUL.
  // Raising the signal again under its default action lets the process end by that same signal.
  [[maybe_unused]] ssize_t n =
      ::write(STDOUT_FILENO, kRestoreSequence, sizeof kRestoreSequence - 1);
  if (g_have_modes) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void install(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(sig, &sa, &g_previous[sig]);
}

}  // namespace

bool install_terminal_signals() {
  // A second call must not install again, or g_previous would hold these handlers instead of the
  // earlier ones.
  if (g_pipe[0] >= 0) return true;
  if (::pipe(g_pipe) != 0) return false;
  // Non-blocking at both ends: a handler cannot hang on a full pipe, and a read of an empty one
  // returns at once.
  for (int fd : g_pipe) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // These are the modes a crash brings back, so install before changing them.
  g_have_modes = ::tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  for (int sig : kRequestSignals) install(sig, on_request);
  install(SIGWINCH, on_resize);
  for (int sig : kCrashSignals) install(sig, on_crash);
  return true;
}

void remove_terminal_signals() {
  if (g_pipe[0] < 0) return;
  // The old handlers return before the pipe closes, so that no handler writes to a closed
  // descriptor.
  for (int sig : kRequestSignals) ::sigaction(sig, &g_previous[sig], nullptr);
  ::sigaction(SIGWINCH, &g_previous[SIGWINCH], nullptr);
  for (int sig : kCrashSignals) ::sigaction(sig, &g_previous[sig], nullptr);
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

int terminal_signal_fd() { return g_pipe[0]; }

TerminalSignal take_terminal_signal() {
  char c;
  if (g_pipe[0] >= 0 && ::read(g_pipe[0], &c, 1) == 1) return static_cast<TerminalSignal>(c);
  return TerminalSignal::kNone;
}

}  // namespace platform
