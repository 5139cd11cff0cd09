// The screen runtime: the one active screen (a display, an input source and
// a clock), the picture being built on it, the keyboard services (type-ahead
// with key push, key read, key waiting, last key code) and the run-time
// state of the last accept turn that the screen procedures ask for.
//
// The program makes one screen active for its whole run:
//
//   platform::TerminalScreen terminal;               // ncurses_terminal.h
//   if (!terminal.start()) { report terminal.error(); exit 1 }
//   platform::ScreenSession session(terminal);
//   ... windows, menus, lists ...
//
// Tests do the same with a VirtualScreen. All functions below act on the
// active session; calling them with no session active is a programming error
// (they abort with a message).
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/keys.h"
#include "platform/screen_cells.h"

namespace platform {

class Window;

// Makes a display, input and clock the active screen while it lives; the
// previous session (if any) becomes active again when it ends. While a
// session is active, real faults outside a model run are reported in a
// message box (services.h).
class ScreenSession {
 public:
  ScreenSession(Display& display, Input& input, Clock& clock);
  template <class Device>
  explicit ScreenSession(Device& device) : ScreenSession(device, device, device) {}
  ~ScreenSession();
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  // Runtime state; screen procedures use the free functions below.
  Display& display;
  Input& input;
  Clock& clock;
  ScreenBuffer buffer;
  std::deque<KeyCode> type_ahead;
  std::deque<InputEvent> lookahead;  // looked at by key_waiting, not yet used
  KeyCode last_key = kNoKey;
  std::vector<Window*> windows;  // open windows, bottom first
  int completed_field = 0;       // of the last accept turn
  int focus_field = 0;           // field receiving the focus
  bool interrupted = false;
  int interrupt_signal = 0;  // of the first interrupt
  int turns_since_interrupt = 0;

 private:
  ScreenSession* previous_;
};

// The active session.
ScreenSession& session();
bool has_session();

// --- Drawing -------------------------------------------------------------

// The picture being built; present_screen() shows it (changed cells only).
ScreenBuffer& screen_buffer();
void present_screen();

// Writes `text` at (row, column) of the screen, outside any window's
// fields (marks of a chart). Characters off the screen are not written.
// With attr 0 every cell keeps the attribute it has.
void show_at(int row, int column, std::string_view text, uint8_t attr = 0);

// Clears the whole screen to blanks in `attr`.
void clear_screen(uint8_t attr = kAttrNormal);

// --- Keyboard and mouse --------------------------------------------------

// Puts `key` at the front of the type-ahead: it is the next key read, so
// "focus Cancel, push Enter" makes the next accept turn complete Cancel.
void push_key(KeyCode key);

// True when a key is waiting (in the type-ahead or at the device). A mouse
// click waiting counts too, and so does an interrupt (the turn that follows
// ends as Esc). Never waits.
bool key_waiting();

// Waits for a key and returns it (also the last key code). Mouse clicks are
// skipped. After an interrupt it returns Esc at once.
KeyCode read_key();

// Waits for one key or one mouse click and consumes it; the last key code
// becomes the key (or 0FA1h for a click). It is an answer to what the
// screen shows (an AnswerWait): keys typed before it, and pushed keys, are
// not taken.
void wait_for_key_or_click();

// Discards every key and click already waiting, at the device or seen by
// key_waiting (typed or pasted ahead); the keys the program pushed stay, and
// an interrupt among them is kept (interrupt_requested()). The one place
// where typed-ahead input is dropped: an AnswerWait starts with it, and an
// entry field calls it when it refuses a key, so that the rest of a paste
// neither lands in the wrong field nor completes the form.
void discard_typed_ahead();

// A wait for the user's answer to what is now on the screen: a warning, a
// message box, a notice, the help viewer. Keys typed or pasted before the
// question appeared must not answer it, and the keys the program pushed are
// meant for the window after it. While an AnswerWait lives:
//  - at its start the screen is shown, then discard_typed_ahead(), so that
//    only input that arrives after the question appeared answers it;
//  - the keys the program pushed (push_key) are set aside, so the wait
//    reads only the user's input; when it ends they are the next keys read
//    again, in their order (after any key pushed during the wait).
// Waits nest (help opened from a warning). Every such wait uses one:
// message_box, wait_for_key_or_click, the help viewer, the frame's warning.
class AnswerWait {
 public:
  AnswerWait();
  ~AnswerWait();
  AnswerWait(const AnswerWait&) = delete;
  AnswerWait& operator=(const AnswerWait&) = delete;

 private:
  std::deque<KeyCode> pushed_;
};

KeyCode last_key_code();
void set_last_key_code(KeyCode key);

// The next event for an accept loop: pushed keys first, then the device.
// Resize events are handled here (repaint); an interrupt sets
// interrupt_requested() and is returned.
InputEvent next_input_event();

// SIGINT, SIGTERM or SIGHUP has arrived. From then on, once the pushed keys
// are used up, every accept turn ends at once as if Esc were pressed (a
// button bound to Esc completes; a menu chooses its way out), key reads
// return Esc, key_waiting() is true and message boxes and help close by
// themselves, so that the program leaves through its own Cancel and Quit
// paths. A program still running after kInterruptTurnLimit further turns
// (a window that Esc cannot leave) is halted with interrupt_exit_status().
bool interrupt_requested();
inline constexpr int kInterruptTurnLimit = 500;

// The exit status that tells the program's caller how it ended: 128 + the
// number of the signal that interrupted it (130 SIGINT or Ctrl+C, 143
// SIGTERM, 129 SIGHUP or a terminal that went away), 0 when none did.
int interrupt_exit_status();

// Called at the start of each accept turn: reports pending real faults
// (check_fp_faults), counts the turns after an interrupt and halts the
// program past the limit.
void note_accept_turn();

// --- The last accept turn --------------------------------------------------

// The number of the field completed by the last accept turn (0: none; a
// menu reports its chosen entry as a negative number).
int completed_field_number();

// The field that received the focus in the last turn (or by select / open
// since), 0 when the focus stayed where it was.
int focus_field_number();

// --- Odds and ends ---------------------------------------------------------

// Ends the program with `exit_code`: the terminal is restored first (by the
// handler the terminal backend registered), then `message`, when there is
// one, is written to standard error, where it stays once the screen is gone.
[[noreturn]] void halt_program(int exit_code, std::string_view message = {});

// Registers what halt_program runs before it exits (the terminal backend
// restores the terminal here).
void set_halt_handler(std::function<void()> handler);

}  // namespace platform
