/*
 * Keeps the active screen session and routes drawing, keyboard input and the program's end through
 * it. Input is taken in a fixed order: keys the program pushed, then events that key_waiting
 * looked at, then a standing interrupt, then the device. read_key and wait_for_key_or_click both
 * take their events from next_input_event and record the last key code. An interrupt, once seen,
 * stays set on the session, so later reads end at once instead of waiting.
 */
#include "platform/screen.h"

#include "platform/real.h"
#include "platform/services.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The active session: the one piece of global state of the screen runtime.
ScreenSession* g_active = nullptr;
std::function<void()> g_halt_handler;

}  // namespace

// previous_ takes the old g_active before the body replaces it, so sessions form a stack and must
// end in the reverse order of their start.
ScreenSession::ScreenSession(Display& d, Input& i, Clock& c)
    : display(d), input(i), clock(c), previous_(g_active) {
  g_active = this;
  set_fp_fault_reporter(show_fp_fault_warning);
}

ScreenSession::~ScreenSession() {
  g_active = previous_;
  // The reporter goes only with the outermost session; an outer session that becomes active again
  // still needs it.
  if (!g_active) set_fp_fault_reporter(nullptr);
}

ScreenSession& session() {
  if (!g_active) {
    std::fputs("screen runtime used without an active screen session\n", stderr);
    std::abort();
  }
  return *g_active;
}

bool has_session() { return g_active != nullptr; }

ScreenBuffer& screen_buffer() { return session().buffer; }

void present_screen() {
  ScreenSession& s = session();
  s.display.present(s.buffer);
}

void show_at(int row, int column, std::string_view text, uint8_t attr) {
  ScreenBuffer& b = screen_buffer();
  int c = column;
  for (char32_t ch : decode_text(text)) {
    // Columns off the screen are skipped while c still advances, so text that starts left of the
    // screen shows its tail: "wxyz" from column -1 puts y in column 1.
    if (ScreenBuffer::on_screen(row, c)) {
      // Starting from the existing cell keeps its hot letter mark, and its attribute when attr is
      // 0.
      Cell cell = b.at(row, c);
      cell.ch = ch;
      if (attr != 0) cell.attr = attr;
      b.put(row, c, cell);
    }
    ++c;
  }
}

void clear_screen(uint8_t attr) { screen_buffer().clear(attr); }

void push_key(KeyCode key) { session().type_ahead.push_front(key); }

namespace {

// Reads the device, handling resizes; nullopt when nothing came in `wait`.
std::optional<InputEvent> device_event(std::optional<std::chrono::milliseconds> wait) {
  ScreenSession& s = session();
  for (;;) {
    std::optional<InputEvent> e = s.input.next(wait);
    if (!e) return std::nullopt;
    // A resize is not passed on to the callers; the loop reads again with the same `wait`, so the
    // waiting time starts afresh.
    if (e->kind == InputEvent::Kind::kResize) {
      s.display.repaint();
      continue;
    }
    // Only the first interrupt is recorded, so the exit status names the signal that came first.
    if (e->kind == InputEvent::Kind::kInterrupt && !s.interrupted) {
      s.interrupted = true;
      s.interrupt_signal = e->signal;
    }
    return e;
  }
}

}  // namespace

bool key_waiting() {
  ScreenSession& s = session();
  if (!s.type_ahead.empty() || !s.lookahead.empty() || s.interrupted) return true;
  if (std::optional<InputEvent> e = device_event(std::chrono::milliseconds(0))) {
    // The device has already given this event up, so it is kept here for next_input_event.
    s.lookahead.push_back(*e);
    return true;
  }
  return false;
}

InputEvent next_input_event() {
  ScreenSession& s = session();
  if (!s.type_ahead.empty()) {
    KeyCode k = s.type_ahead.front();
    s.type_ahead.pop_front();
    return InputEvent::Key(k);
  }
  if (!s.lookahead.empty()) {
    InputEvent e = s.lookahead.front();
    s.lookahead.pop_front();
    return e;
  }
  if (s.interrupted) return InputEvent::Interrupt(s.interrupt_signal);
  // The picture is shown only when the read may have to wait, so a run of pushed keys causes no
  // redraw in between.
  present_screen();
  // The dereference relies on the input source returning an event when it is given no time limit.
  return *device_event(std::nullopt);
}

KeyCode read_key() {
  ScreenSession& s = session();
  for (;;) {
    InputEvent e = next_input_event();
    if (e.kind == InputEvent::Kind::kKey) {
      s.last_key = e.key;
      return e.key;
    }
    if (e.kind == InputEvent::Kind::kInterrupt) {
      s.last_key = kEscKey;
      return kEscKey;
    }
  }
}

void discard_typed_ahead() {
  ScreenSession& s = session();
  s.lookahead.clear();
  // An interrupt ends the discarding: a terminal that went away reports one
  // at every read.
  while (std::optional<InputEvent> e = device_event(std::chrono::milliseconds(0))) {
    if (e->kind == InputEvent::Kind::kInterrupt) break;
  }
}

AnswerWait::AnswerWait() {
  present_screen();
  discard_typed_ahead();
  // pushed_ starts empty, so the swap leaves type_ahead empty for the wait.
  pushed_.swap(session().type_ahead);
}

AnswerWait::~AnswerWait() {
  ScreenSession& s = session();
  // With A set aside and B pushed during the wait, B is read first and then A.
  s.type_ahead.insert(s.type_ahead.end(), pushed_.begin(), pushed_.end());
}

void wait_for_key_or_click() {
  ScreenSession& s = session();
  AnswerWait answer;
  for (;;) {
    InputEvent e = next_input_event();
    switch (e.kind) {
      case InputEvent::Kind::kKey: s.last_key = e.key; return;
      case InputEvent::Kind::kMouse:
        s.last_key = e.double_click ? kMouseDoubleClickKey : kMouseClickKey;
        return;
      case InputEvent::Kind::kInterrupt: s.last_key = kEscKey; return;
      case InputEvent::Kind::kResize: break;
    }
  }
}

KeyCode last_key_code() { return session().last_key; }
void set_last_key_code(KeyCode key) { session().last_key = key; }

bool interrupt_requested() { return has_session() && session().interrupted; }

int interrupt_exit_status() {
  if (!interrupt_requested()) return 0;
  const int signal = session().interrupt_signal;
  // SIGINT is used when the event carried no positive signal number, which gives 128 + 2 = 130.
  return 128 + (signal > 0 ? signal : SIGINT);
}

void note_accept_turn() {
  ScreenSession& s = session();
  check_fp_faults();
  // The && skips the increment until an interrupt is set, so only turns after it count; the 501st
  // halts.
  if (s.interrupted && ++s.turns_since_interrupt > kInterruptTurnLimit) {
    halt_program(interrupt_exit_status());
  }
}

int completed_field_number() { return session().completed_field; }
int focus_field_number() { return session().focus_field; }

void set_halt_handler(std::function<void()> handler) { g_halt_handler = std::move(handler); }

void halt_program(int exit_code, std::string_view message) {
  // std::exit does not unwind the stack, so destructors of local objects will not run; what must
  // be undone on the terminal has to happen in this handler.
  if (g_halt_handler) g_halt_handler();
  std::fflush(stdout);
  if (!message.empty()) {
    // Written by length, as a string_view need not end in a NUL.
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
  }
  std::exit(exit_code);
}

}  // namespace platform
