// Windows: templates declared in code as data, their instances, and the
// accept turn that lets the user work in them.
//
// A screen declares its window once: the texts, and each field with its
// number, kind, position and what it shows or edits. The program names the
// fields by an enum whose values are their numbers:
//
//   // Fields of the address form, by number.
//   struct AddressField {
//     enum Id : int { kName = 1, kCity, kOk, kCancel };
//   };
//
//   WindowTemplate AddressWindow(Customer& c) {
//     WindowTemplate t;
//     t.rows = 14;
//     t.columns = 43;
//     t.texts = {{6, 7, "Name:"}, {8, 7, "City:"}};
//     t.fields = {entry_field(AddressField::kName, 6, 13, "s30", c.name), ...,
//                 button_field(AddressField::kCancel, 12, 25, "  &Cancel  ", alt_key('C'))};
//     return t;
//   }
//
//   Window w(AddressWindow(customer));  // customer outlives w
//   w.open();
//   w.display();
//   for (;;) {
//     if (w.focus_field() == AddressField::kCity) ...;  // before the turn: focus arriving
//     switch (w.accept()) { case AddressField::kOk: ...; }
//   }
//
// Positions inside a template are 1-based within the window; a window is
// placed at (row, column) of the screen, or centred when they are 0.
//
// Fields are numbered 1..n by their ids (the order they are written in does
// not matter). Kinds:
//  - entry: shows its variable in its picture and takes typing. Typing keeps
//    the value within the picture: a keystroke that would make a number the
//    picture cannot hold (too many whole digits or decimals, a sign where
//    the picture has none, a non-digit) is refused with a beep, never cut.
//    A character no field holds (beyond ASCII, a control character) is
//    refused too. A refusal also drops the keys already waiting after it
//    (the rest of a paste), so that nothing typed after a refused key is
//    taken before the user has seen the field.
//    The first key typed after the focus arrives replaces the old value;
//    Left/Right/Home/End/Backspace/Del edit it, Ins toggles insert mode.
//    The typed value is stored when the field is completed: Enter, Tab or
//    Down (focus to the next field), Shift+Tab or Up (focus back), a
//    button's key or a click elsewhere. A value its variable cannot hold is
//    refused (beep, keys waiting dropped; the focus stays). Esc drops the typing, also when it is
//    the key of a button.
//  - display: shows its variable, or the text its callback computes at each
//    draw; never takes the focus.
//  - button: a caption whose "&" marks the hot letter ("&&" is an "&");
//    Alt+hot letter and the optional bound key press it, as do Enter or
//    Space on it and a click on it. Enter on a button presses that button
//    even when another one is bound to Enter; elsewhere it presses the
//    button bound to it.
//  - radio: options at their own positions; the chosen option's value is
//    the variable's text. Up/Down/Left/Right or a click choose an option and
//    complete the field.
//  - list: rows from a MemoryQueue, one highlighted. Every movement key
//    (Up, Down, PgUp, PgDn, Home, End, Ctrl+PgUp, Ctrl+PgDn) and a click on
//    a row moves the highlight and ends the turn with the list completed and
//    the key as last key code; Enter, Ins, Del and a double click (0FA2h) on
//    a row complete it too. A program tells a choice from a movement by the
//    last key code. Any other key ends the turn with no field completed, so
//    a program that polls the keyboard while a list has the focus is never
//    held up by a key it does not use.
//
// The accept turn (accept()):
//  - It ends when a field is completed (its number is returned), when Esc
//    is pressed or the program is interrupted (0; after an interrupt a
//    button bound to Esc is completed instead), or when the focus moves
//    to another field (0, or the entry field that the move completed). The
//    last key code is the key that ended it (0FA1h for a click, 0FA2h for a
//    double click).
//  - A button's key, its hot letter or a click on it moves the focus to the
//    button and ends the turn (focus_field() then names the button); the
//    next turn completes the button at once without waiting for a key,
//    unless the program selected another field in between. A button that
//    already has the focus completes in the same turn.
//  - So a button is pressed when accept() returns it completed: by its key,
//    its hot letter, a click, or Enter or Space on it. focus_field() naming
//    a button says only that the focus arrived there, which Tab, Shift+Tab
//    and the arrows do too. A button with output (printing, writing a file)
//    acts on its completion only; acting on focus is for buttons that just
//    show something on the screen.
//  - Disabled fields and display fields pass the focus on to the next field
//    that can take it; selecting one moves the focus past it.
//  - F1 shows the help topic of the window (help.h) and the turn goes on.
//  - Display of the variables happens at open() and display(); the
//    turn redraws only the fields whose focus it changes. The screen is
//    shown when a turn waits for input and by display().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/entry_editor.h"
#include "platform/field_binding.h"
#include "platform/keys.h"
#include "platform/memory_queue.h"
#include "platform/picture.h"
#include "platform/screen_cells.h"

namespace platform {

enum class FieldKind { kEntry, kDisplay, kButton, kRadio, kList };

struct RadioOption {
  int row = 1, column = 1;  // where the option's text starts
  std::string text;         // shown; the chosen option shows a "•" before it
  std::string value;        // stored into the variable when chosen
};

// One field of a window: its number, kind and place, and what it shows or
// edits. Built by the factories below, each of which takes what its kind
// needs.
struct WindowField {
  int id = 0;  // the field's number in its window: 1..n, each once
  FieldKind kind = FieldKind::kDisplay;
  int row = 1, column = 1;
  std::string picture;                // entry, display
  std::string caption;                // button
  KeyCode key = kNoKey;               // button: a key bound to it
  std::vector<RadioOption> options;   // radio
  int rows = 0, width = 0;            // list: visible rows and their width
  uint8_t attr = 0;                   // 0: the window's colours
  FieldVar var;                       // entry, display, radio; a list's queue
  std::function<std::string()> text;  // display without a variable: its text, read at each draw
};

WindowField entry_field(int id, int row, int column, std::string picture, FieldVar var,
                        uint8_t attr = 0);
WindowField display_field(int id, int row, int column, std::string picture, FieldVar var,
                          uint8_t attr = 0);
// A display field whose text is computed from other values when it is drawn.
WindowField computed_field(int id, int row, int column, std::string picture,
                           std::function<std::string()> text, uint8_t attr = 0);
WindowField button_field(int id, int row, int column, std::string caption, KeyCode key = kNoKey);
WindowField radio_field(int id, FieldVar var, std::vector<RadioOption> options);
WindowField list_field(int id, int row, int column, int rows, int width, MemoryQueue& queue);

struct WindowText {
  int row = 1, column = 1;
  std::string text;  // "&&" shows as "&"
  uint8_t attr = 0;  // 0: the window's colour
};

// A box of single (or double) lines from (top, left) to (bottom, right),
// inclusive.
struct WindowBox {
  int top = 1, left = 1, bottom = 1, right = 1;
  uint8_t attr = 0;
  ScreenBuffer::FrameLines lines = ScreenBuffer::FrameLines::kSingle;
};

struct WindowTemplate {
  int rows = kScreenRows, columns = kScreenColumns;
  int row = 0, column = 0;  // screen position of the top-left corner; 0 centres
  uint8_t attr = 0x1F;      // the window's colour (white on blue)
  std::string help_id;      // help topic shown by F1; empty: none
  std::vector<WindowBox> boxes;
  std::vector<WindowText> texts;
  std::vector<WindowField> fields;  // in any order: their ids number them
};

// `glyph` repeated n times ("▀" x 69).
std::string repeat_text(std::string_view glyph, int n);

// A frame of blocks from the window's top-left cell, `rows` high and
// `columns` wide (0: the window's): the top row all "█" (kFullTop) or "▀"
// between two "█" (kHalfTop), "█" down both sides, and "▄" between two "█"
// at the bottom.
enum class BlockFrameTop { kFullTop, kHalfTop };
void add_block_frame(WindowTemplate& t, BlockFrameTop top, int rows = 0, int columns = 0);

class Window {
 public:
  // Instantiates the template. A malformed one is a programming fault:
  // std::invalid_argument, naming the field, when the ids are not exactly
  // 1..n, an entry, radio or list field has no variable, a display field has
  // neither a variable nor a text, or a picture is no picture.
  explicit Window(WindowTemplate t);
  ~Window();  // closes the window if it is open
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opening saves what is beneath and draws the window with its texts and
  // fields; the focus goes to the first field that can take it (or stays on
  // the one selected before). Closing restores what was beneath.
  void open();
  void close();
  bool is_open() const { return open_; }

  // Redraws every field, or field n, from its variable, and shows the
  // screen at once (so a window that stays up during a long computation is
  // seen).
  void display();
  void display(int field);

  void enable(int field);
  void disable(int field);
  void set_enabled(int field, bool enabled) { enabled ? enable(field) : disable(field); }
  bool enabled(int field) const;

  // Moves the focus to `field` (0: no field is selected). A field that
  // cannot take the focus passes it on to the next one that can.
  void select(int field);
  int selected() const { return focus_; }

  // One accept turn; returns the completed field number (0: none).
  int accept();
  // The field that received the focus in the last turn, or by open() or
  // select() since; 0 when the focus stayed.
  int focus_field() const { return focus_arrived_; }
  // The button pressed by its key or a click whose completion the next turn
  // brings without waiting for a key; 0 when none is pending.
  int pressed() const { return armed_; }

  int field_count() const { return static_cast<int>(fields_.size()); }
  FieldKind field_kind(int field) const { return fields_.at(field - 1).decl.kind; }
  const std::string& help_id() const { return template_.help_id; }

  // Screen position of the window's top-left cell.
  int screen_row() const { return top_; }
  int screen_column() const { return left_; }

  // List fields: the highlighted row (0-based index into the queue) and the
  // first visible one. With owner scrolling set (the browse engine), the
  // list never moves by itself: movement keys end the turn untouched.
  int list_current(int field) const;
  void set_list_current(int field, int index);
  int list_top(int field) const;
  void set_list_top(int field, int index);
  int list_rows(int field) const;
  void set_list_owner_scrolls(int field, bool owner_scrolls);

 private:
  struct Field {
    WindowField decl;
    std::optional<Picture> picture;
    bool enabled = true;
    int width = 0;
    // list
    int top = 0, current = 0;
    bool owner_scrolls = false;
  };
  Field& field(int n) { return fields_.at(n - 1); }
  const Field& field(int n) const { return fields_.at(n - 1); }
  bool can_focus(int n) const;
  int next_focusable(int from, int step) const;
  void move_focus(int to);
  std::optional<int> handle_key(KeyCode key);
  std::optional<int> handle_click(const InputEvent& e);
  // Moves the focus to `button` and arms it; the typing of the entry left
  // is stored when `keep_typing` (else dropped, as Esc does).
  std::optional<int> press_button(int button, bool keep_typing);
  std::optional<int> list_key(int n, KeyCode key);
  // Tab-like moves from a button, radio group or list: ends the turn (0)
  // when the focus goes elsewhere.
  std::optional<int> step_focus(int step);
  std::optional<int> radio_step(int n, int step);
  void entry_key(KeyCode key);
  void start_edit(int n);
  bool commit_edit();
  void drop_edit();
  // A key or a completion refused: the bell, and the keys typed after it
  // are dropped (discard_typed_ahead).
  void refuse();
  int field_at(int row, int column) const;
  int finish(int completed);

  void draw_frame();
  void draw_field(int n);
  std::string field_text(const Field& f) const;
  uint8_t attr_for(const Field& f, bool focused) const;
  void place_cursor();

  WindowTemplate template_;  // its fields are moved into fields_
  std::vector<Field> fields_;
  bool open_ = false;
  int top_ = 1, left_ = 1;
  int focus_ = 0;
  int focus_arrived_ = 0;
  int armed_ = 0;       // button pressed by key or click, completed next turn
  int edit_field_ = 0;  // the entry being typed into, 0: none
  EntryEditor editor_;
  ScreenBuffer saved_;
};

}  // namespace platform
