/*
 * Runs a form on the session's screen: it draws the fields, edits entries and tells the program
 * which field the user completed. A Window checks its template when built; open() saves the screen
 * beneath and draws, accept() is then called once per turn, and close() puts the saved area back.
 * In a turn, keys and clicks go to handlers that return a field number or 0 to end the turn, or
 * nothing to wait for more input. The handlers share focus_, edit_field_ (the entry being typed
 * in, 0 for none) and armed_ (a button whose press is still to be reported). Typed text stays in
 * editor_ until commit_edit() stores it in the variable.
 */
#include "platform/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/help.h"
#include "platform/screen.h"

namespace platform {

namespace {

// Used for entries and buttons whose own attr is 0. kEntryAttr also marks the chosen radio option
// and the current list row while their field is without the focus.
constexpr uint8_t kEntryAttr = 0x70;
constexpr uint8_t kFocusAttr = 0x2F;
constexpr uint8_t kButtonAttr = 0x70;
constexpr uint8_t kHotAttr = 0x74;
constexpr uint8_t kFocusHotAttr = 0x2E;
constexpr uint8_t kDisabledAttr = 0x78;

// "&&" becomes "&"; with `hot` set a single "&" marks the next character
// (whose positions are returned) and is dropped.
std::u32string strip_ampersands(std::string_view text, bool hot, std::vector<int>* marked) {
  // With `hot`, "Save && E&xit" gives "Save & Exit" and marks position 8, the x, counted in the
  // result. A single "&" at the very end has no character to mark and stays as text.
  std::u32string in = decode_text(text);
  std::u32string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == U'&' && i + 1 < in.size() && in[i + 1] == U'&') {
      out.push_back(U'&');
      ++i;
    } else if (hot && in[i] == U'&' && i + 1 < in.size()) {
      if (marked) marked->push_back(static_cast<int>(out.size()));
      out.push_back(in[++i]);
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

// The Alt key of a caption's first hot letter.
KeyCode hot_key(std::string_view caption) {
  std::vector<int> marked;
  std::u32string shown = strip_ampersands(caption, true, &marked);
  if (marked.empty()) return kNoKey;
  const char32_t c = shown[marked.front()];
  // Letters outside ASCII have no Alt key here, so such a caption gives kNoKey.
  return c < 0x80 ? alt_key(static_cast<char>(c)) : kNoKey;
}

// The keys list_key() turns into a move of the highlight. Left and Right are not among them.
bool is_movement_key(KeyCode k) {
  switch (k) {
    case kUpKey:
    case kDownKey:
    case kPgUpKey:
    case kPgDnKey:
    case kHomeKey:
    case kEndKey:
    case kCtrlPgUpKey:
    case kCtrlPgDnKey:
    case kCtrlHomeKey:
    case kCtrlEndKey: return true;
    default: return false;
  }
}

}  // namespace

WindowField entry_field(int id, int row, int column, std::string picture, FieldVar var,
                        uint8_t attr) {
  WindowField f;
  f.id = id;
  f.kind = FieldKind::kEntry;
  f.row = row;
  f.column = column;
  f.picture = std::move(picture);
  f.attr = attr;
  f.var = var;
  return f;
}

WindowField display_field(int id, int row, int column, std::string picture, FieldVar var,
                          uint8_t attr) {
  WindowField f = entry_field(id, row, column, std::move(picture), var, attr);
  f.kind = FieldKind::kDisplay;
  return f;
}

// The variable stays unbound; field_text() calls `text` anew on each draw, so what it captures
// must live as long as the window is drawn.
WindowField computed_field(int id, int row, int column, std::string picture,
                           std::function<std::string()> text, uint8_t attr) {
  WindowField f = display_field(id, row, column, std::move(picture), FieldVar(), attr);
  f.text = std::move(text);
  return f;
}

WindowField button_field(int id, int row, int column, std::string caption, KeyCode key) {
  WindowField f;
  f.id = id;
  f.kind = FieldKind::kButton;
  f.row = row;
  f.column = column;
  f.caption = std::move(caption);
  f.key = key;
  return f;
}

// Each option has its own position, which drawing and clicks use; the field's row and column
// merely repeat the first option's. They are read before `options` is moved from.
WindowField radio_field(int id, FieldVar var, std::vector<RadioOption> options) {
  WindowField f;
  f.id = id;
  f.kind = FieldKind::kRadio;
  if (!options.empty()) {
    f.row = options.front().row;
    f.column = options.front().column;
  }
  f.options = std::move(options);
  f.var = var;
  return f;
}

// The queue is bound, not given as text: draw_field() asks it for its count and lines on each
// draw, so it must outlive the window.
WindowField list_field(int id, int row, int column, int rows, int width, MemoryQueue& queue) {
  WindowField f;
  f.id = id;
  f.kind = FieldKind::kList;
  f.row = row;
  f.column = column;
  f.rows = rows;
  f.width = width;
  f.var = FieldVar(queue);
  return f;
}

// The glyph may take several bytes, as the block characters do. With n of 0 or less the result is
// empty.
std::string repeat_text(std::string_view glyph, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += glyph;
  return s;
}

// A size of 0 means the template's own, so t.rows and t.columns must be set before the call. With
// 40 columns, inner is 38 and each edge row is a corner, 38 half blocks and a corner. Texts are
// drawn in the order they were added, so texts added later can overwrite the frame.
void add_block_frame(WindowTemplate& t, BlockFrameTop top, int rows, int columns) {
  const int height = rows > 0 ? rows : t.rows;
  const int width = columns > 0 ? columns : t.columns;
  const int inner = width - 2;
  t.texts.push_back({1, 1,
                     top == BlockFrameTop::kFullTop ? repeat_text("█", width)
                                                    : "█" + repeat_text("▀", inner) + "█"});
  for (int row = 2; row < height; ++row) {
    t.texts.push_back({row, 1, "█"});
    t.texts.push_back({row, width, "█"});
  }
  t.texts.push_back({height, 1, "█" + repeat_text("▄", inner) + "█"});
}

// Fields may be declared in any order and are stored at index id - 1. Since each id must lie in
// 1..count and none may repeat, passing both checks proves there is no gap: with three fields
// numbered 1, 2 and 4, the 4 is rejected.
Window::Window(WindowTemplate t) : template_(std::move(t)) {
  const int count = static_cast<int>(template_.fields.size());
  fields_.resize(template_.fields.size());
  std::vector<bool> declared(template_.fields.size(), false);
  for (WindowField& decl : template_.fields) {
    const std::string name = "window field " + std::to_string(decl.id);
    if (decl.id < 1 || decl.id > count) {
      throw std::invalid_argument(name + " is outside 1.." + std::to_string(count) +
                                  ": a field number is missing");
    }
    if (declared[decl.id - 1]) throw std::invalid_argument(name + " is declared twice");
    declared[decl.id - 1] = true;
    Field& f = fields_[decl.id - 1];
    switch (decl.kind) {
      case FieldKind::kEntry:
      case FieldKind::kDisplay:
        if (decl.kind == FieldKind::kEntry && !decl.var.bound()) {
          throw std::invalid_argument(name + " (entry) has no variable");
        }
        if (decl.kind == FieldKind::kDisplay && !decl.var.bound() && !decl.text) {
          throw std::invalid_argument(name + " (display) has neither a variable nor a text");
        }
        // Parsed once here; field_text() and start_edit() use the picture without checking that it
        // is there.
        f.picture = parse_picture(decl.picture);
        if (!f.picture) throw std::invalid_argument(name + ": not a picture: " + decl.picture);
        f.width = f.picture->width;
        break;
      case FieldKind::kButton:
        // Counted without the marking ampersands, so "E&xit" is 4 cells wide to a click, just as
        // it is drawn.
        f.width = static_cast<int>(strip_ampersands(decl.caption, true, nullptr).size());
        break;
      case FieldKind::kList:
        if (!decl.var.queue()) throw std::invalid_argument(name + " (list) has no queue");
        f.width = decl.width;
        break;
      case FieldKind::kRadio:
        // No width is set for radio fields: field_at() measures each option's text instead.
        if (!decl.var.bound()) throw std::invalid_argument(name + " (radio) has no variable");
        break;
    }
    // Comes last because it empties decl, which the checks and widths above still read.
    f.decl = std::move(decl);
  }
  template_.fields.clear();  // moved into fields_
  // Position 0 centres the window: 11 rows on the 25-row screen give (25 - 11) / 2 + 1 = 8, so
  // rows 8 to 18 with 7 free above and below.
  top_ = template_.row > 0 ? template_.row : (kScreenRows - template_.rows) / 2 + 1;
  left_ = template_.column > 0 ? template_.column : (kScreenColumns - template_.columns) / 2 + 1;
  // A window larger than the screen would come out at 0 or less; it starts at the first row or
  // column instead.
  if (top_ < 1) top_ = 1;
  if (left_ < 1) left_ = 1;
}

// close() writes to the session's buffer, so it is skipped when the session has already ended.
Window::~Window() {
  if (open_ && has_session()) close();
}

// The buffer is saved before anything is drawn, and open_ is set before the fields are, because
// draw_field() does nothing on a closed window. A focus chosen earlier with select() is kept if
// that field can still take it. Nothing is presented here.
void Window::open() {
  if (open_) return;
  ScreenSession& s = session();
  saved_ = s.buffer;
  open_ = true;
  s.windows.push_back(this);
  draw_frame();
  if (!can_focus(focus_)) focus_ = next_focusable(0, 1);
  focus_arrived_ = focus_;
  s.focus_field = focus_;
  for (int n = 1; n <= field_count(); ++n) draw_field(n);
}

void Window::close() {
  if (!open_) return;
  ScreenSession& s = session();
  // Must precede the restoring loop: it redraws the field, which would otherwise land on the
  // restored screen.
  drop_edit();
  // Only the window's own rectangle comes back from saved_, so what changed elsewhere on the
  // screen while it was open remains.
  for (int r = top_; r < top_ + template_.rows; ++r) {
    for (int c = left_; c < left_ + template_.columns; ++c) s.buffer.put(r, c, saved_.at(r, c));
  }
  s.buffer.set_cursor(1, 1, false);
  std::erase(s.windows, this);
  open_ = false;
}

// The order is the layering: blanks, then boxes, then texts on top. Rows and columns in the
// template count from 1, hence the - 1: row 1 of a window at top_ 8 is screen row 8.
void Window::draw_frame() {
  ScreenBuffer& b = screen_buffer();
  const uint8_t attr = template_.attr;
  for (int r = 0; r < template_.rows; ++r) {
    for (int c = 0; c < template_.columns; ++c) b.put(top_ + r, left_ + c, Cell{U' ', attr});
  }
  for (const WindowBox& box : template_.boxes) {
    b.frame(top_ + box.top - 1, left_ + box.left - 1, box.bottom - box.top + 1,
            box.right - box.left + 1, box.attr ? box.attr : attr, box.lines, false);
  }
  for (const WindowText& t : template_.texts) {
    b.write(top_ + t.row - 1, left_ + t.column - 1, strip_ampersands(t.text, false, nullptr),
            t.attr ? t.attr : attr);
  }
}

void Window::display() {
  if (!open_) return;
  for (int n = 1; n <= field_count(); ++n) {
    if (edit_field_ == n) start_edit(n);  // the variable changed under the typing
    draw_field(n);
  }
  present_screen();
}

void Window::display(int n) {
  if (!open_ || n < 1 || n > field_count()) return;
  if (edit_field_ == n) start_edit(n);
  draw_field(n);
  present_screen();
}

// Draws without presenting, so the change shows with the next present.
void Window::enable(int n) {
  if (n < 1 || n > field_count()) return;
  field(n).enabled = true;
  if (open_) draw_field(n);
}

void Window::disable(int n) {
  if (n < 1 || n > field_count()) return;
  field(n).enabled = false;
  // Typed text is given up, but focus_ may stay on the disabled field; accept() moves it on at its
  // next call.
  if (edit_field_ == n) drop_edit();
  if (open_) draw_field(n);
}

bool Window::enabled(int n) const { return n >= 1 && n <= field_count() && field(n).enabled; }

// Field 0 and numbers out of range give false, so callers can pass focus_ even when nothing has
// the focus.
bool Window::can_focus(int n) const {
  if (n < 1 || n > field_count()) return false;
  const Field& f = field(n);
  return f.enabled && f.decl.kind != FieldKind::kDisplay;
}

// Walks round the fields in steps of +1 or -1. With 4 fields, from 4 forward gives (3 + 1) % 4 + 1
// = 1, and from 1 backward (-1 % 4 + 4) % 4 + 1 = 4; adding count mends the negative remainder.
// From 0 a forward search starts at field 1. The last field tried is `from` itself, so the result
// can equal it; 0 means no field can take the focus.
int Window::next_focusable(int from, int step) const {
  const int count = field_count();
  for (int i = 1; i <= count; ++i) {
    int n = ((from - 1 + step * i) % count + count) % count + 1;
    if (can_focus(n)) return n;
  }
  return 0;
}

// The program's way to set the focus, also before open(). Selecting another field discards
// unfinished typing, a field that cannot take the focus passes it to the next one that can, and 0
// leaves the window without focus. A waiting button press is cancelled.
void Window::select(int n) {
  const int old = focus_;
  if (edit_field_ && edit_field_ != n) drop_edit();
  if (n == 0) {
    focus_ = 0;
  } else {
    focus_ = can_focus(n) ? n : next_focusable(n, 1);
  }
  armed_ = 0;
  focus_arrived_ = focus_;
  if (has_session()) session().focus_field = focus_;
  if (open_) {
    if (old && old != focus_) draw_field(old);
    if (focus_) draw_field(focus_);
  }
}

// Drops unfinished typing without storing it, so a caller that wants it kept must call
// commit_edit() first. A `to` of 0, the "none found" answer of next_focusable(), changes nothing.
void Window::move_focus(int to) {
  if (to == 0 || to == focus_) return;
  const int old = focus_;
  if (edit_field_) drop_edit();
  focus_ = to;
  focus_arrived_ = to;
  session().focus_field = to;
  if (old) draw_field(old);
  draw_field(to);
}

int Window::finish(int completed) {
  ScreenSession& s = session();
  s.completed_field = completed;
  s.buffer.set_cursor(1, 1, false);
  return completed;
}

// One turn: returns the number of the completed field, or 0 when the turn ended without one, for
// instance on Esc or when the focus moved off a button.
int Window::accept() {
  ScreenSession& s = session();
  note_accept_turn();
  focus_arrived_ = 0;
  s.focus_field = 0;
  s.completed_field = 0;
  // The program may have disabled the focused field since the last turn.
  if (!can_focus(focus_)) {
    const int n = next_focusable(focus_ ? focus_ : 0, 1);
    if (n != focus_) move_focus(n);
  }
  // Second half of press_button(): the press is reported without reading input, unless the program
  // has meanwhile moved the focus or disabled the button. armed_ is cleared first, so a press is
  // reported at most once.
  if (armed_) {
    const int button = armed_;
    armed_ = 0;
    if (button == focus_ && can_focus(button)) return finish(button);
  }
  // An edit already running on this field is left alone, which keeps what the user has typed so
  // far.
  if (can_focus(focus_) && field(focus_).decl.kind == FieldKind::kEntry && edit_field_ != focus_) {
    start_edit(focus_);
  }
  for (;;) {
    if (focus_) draw_field(focus_);
    place_cursor();
    InputEvent e = next_input_event();
    std::optional<int> result;
    switch (e.kind) {
      case InputEvent::Kind::kInterrupt:
        // As Esc, except that a button bound to Esc completes at once.
        drop_edit();
        s.last_key = kEscKey;
        result = 0;
        // The button's number is returned directly, without moving the focus or going through
        // armed_, so no second turn is needed.
        for (int n = 1; n <= field_count(); ++n) {
          const Field& f = field(n);
          if (f.decl.kind == FieldKind::kButton && f.enabled && f.decl.key == kEscKey) {
            result = n;
            break;
          }
        }
        break;
      case InputEvent::Kind::kMouse: result = handle_click(e); break;
      case InputEvent::Kind::kKey:
        // Set before the key is handled, so that it is in place when the turn ends and the program
        // looks at it.
        s.last_key = e.key;
        result = handle_key(e.key);
        break;
      case InputEvent::Kind::kResize: break;
    }
    // Tests whether there is an answer, not its value: 0 also ends the turn.
    if (result) {
      if (focus_) draw_field(focus_);
      return finish(*result);
    }
  }
}

// Leaving another field for a button takes two turns. With entry 2 being typed in and button 5
// pressed, the entry is stored, the focus moves to 5 and 2 is returned, so the program can act on
// the entry first; the next accept() returns 5. Without an edit the first turn returns 0. With
// keep_typing false, as for Esc, the typed text is discarded, so a bad value cannot hold the user
// in the field.
std::optional<int> Window::press_button(int b, bool keep_typing) {
  if (b == focus_) return b;
  int completed = 0;
  if (edit_field_ && !keep_typing) {
    drop_edit();
  } else if (edit_field_) {
    // Remembered because commit_edit() sets edit_field_ to 0.
    const int entry = edit_field_;
    if (!commit_edit()) {
      refuse();
      return std::nullopt;
    }
    completed = entry;
  }
  // Must follow the commit, since move_focus() discards an edit that is still open.
  move_focus(b);
  armed_ = b;
  return completed;
}

// The order of the tests decides who gets a key: help, the focused button, other buttons' keys and
// hot letters, Esc, and last the focused field. An entry therefore does not see a key that an
// enabled button is bound to.
std::optional<int> Window::handle_key(KeyCode key) {
  if (key == kHelpKey) {
    show_help(template_.help_id);
    return std::nullopt;
  }
  // Enter or Space on the focused button presses it, also when another
  // button is bound to that key (a form whose Ok is Enter).
  if ((key == kEnterKey || key == kSpaceKey) && can_focus(focus_) &&
      field(focus_).decl.kind == FieldKind::kButton) {
    return focus_;
  }
  // A button's own key or its hot letter.
  for (int n = 1; n <= field_count(); ++n) {
    const Field& f = field(n);
    if (f.decl.kind != FieldKind::kButton || !f.enabled) continue;
    if ((f.decl.key != kNoKey && f.decl.key == key) || hot_key(f.decl.caption) == key) {
      return press_button(n, key != kEscKey);
    }
  }
  // Reached only when no enabled button is bound to Esc.
  if (key == kEscKey) {
    drop_edit();
    return 0;
  }
  if (!can_focus(focus_)) return std::nullopt;  // nothing here can take a key
  const Field& f = field(focus_);
  // Kept because move_focus() changes focus_, while the turn must report the field that was left.
  const int here = focus_;
  switch (f.decl.kind) {
    case FieldKind::kEntry: {
      int step = 0;
      if (key == kEnterKey || key == kTabKey || key == kDownKey || key == kCtrlEnterKey) step = 1;
      if (key == kShiftTabKey || key == kUpKey) step = -1;
      if (step) {
        // A refused value keeps the focus and the typed text in the field, and the turn goes on.
        if (!commit_edit()) {
          refuse();
          return std::nullopt;
        }
        // With no other field to go to, next_focusable() returns this one and the focus stays, yet
        // the entry still counts as completed; the next accept() starts a new edit.
        move_focus(next_focusable(here, step));
        return here;
      }
      entry_key(key);
      return std::nullopt;
    }
    case FieldKind::kButton:
      if (key == kEnterKey || key == kSpaceKey) return here;
      if (key == kTabKey || key == kDownKey || key == kRightKey) return step_focus(1);
      if (key == kShiftTabKey || key == kUpKey || key == kLeftKey) return step_focus(-1);
      return std::nullopt;
    case FieldKind::kRadio:
      if (key == kUpKey || key == kLeftKey) return radio_step(here, -1);
      if (key == kDownKey || key == kRightKey) return radio_step(here, 1);
      // Step 0 stores the present choice again, or the first option when none matches.
      if (key == kSpaceKey || key == kEnterKey) return radio_step(here, 0);
      if (key == kTabKey || key == kShiftTabKey) return step_focus(key == kTabKey ? 1 : -1);
      return std::nullopt;
    case FieldKind::kList:
      if (key == kTabKey || key == kShiftTabKey) return step_focus(key == kTabKey ? 1 : -1);
      return list_key(here, key);
    case FieldKind::kDisplay: return std::nullopt;
  }
  return std::nullopt;
}

// Returns 0 when the focus moved: the turn ends, but no field was completed.
std::optional<int> Window::step_focus(int step) {
  const int to = next_focusable(focus_, step);
  if (to == 0 || to == focus_) return std::nullopt;  // nowhere else to go: the turn goes on
  move_focus(to);
  return 0;
}

// Finds the option equal to the variable, trailing blanks aside, and goes round from there: with 3
// options, down from index 2 gives 3 % 3 = 0, and up from index 0 gives (-1 % 3 + 3) % 3 = 2. When
// nothing matches, up takes the last option and the other steps the first.
std::optional<int> Window::radio_step(int n, int step) {
  Field& f = field(n);
  const int count = static_cast<int>(f.decl.options.size());
  if (count == 0) return std::nullopt;
  const std::string value = f.decl.var.text();
  int chosen = -1;
  for (int i = 0; i < count; ++i) {
    if (trim_right(f.decl.options[i].value) == trim_right(value)) chosen = i;
  }
  int next;
  if (chosen < 0) next = step < 0 ? count - 1 : 0;
  else next = ((chosen + step) % count + count) % count;
  // A value the variable refuses leaves the choice as it was.
  static_cast<void>(f.decl.var.set_text(f.decl.options[next].value));
  draw_field(n);
  return n;
}

std::optional<int> Window::list_key(int n, KeyCode key) {
  Field& f = field(n);
  // These do not change the list; the program learns the key from last_key and the row from
  // list_current().
  if (key == kEnterKey || key == kInsKey || key == kDelKey || key == kMouseDoubleClickKey) {
    return n;
  }
  if (!is_movement_key(key)) return 0;  // a key the list has no use for ends the turn
  // The program moves the highlight itself, so it just gets the key reported.
  if (f.owner_scrolls) return n;
  MemoryQueue* q = f.decl.var.queue();
  const int count = q ? static_cast<int>(q->count()) : 0;
  const int rows = f.decl.rows;
  int cur = f.current;
  switch (key) {
    case kUpKey: cur -= 1; break;
    case kDownKey: cur += 1; break;
    case kPgUpKey:
    case kPgDnKey: {
      // A page key turns the whole page, as the file browse does: the
      // highlight keeps its row unless the list ends first.
      const int step = key == kPgDnKey ? rows : -rows;
      // With 5 rows, 12 lines, top 0 and current 2, PgDn gives top 5 and current 7, still the
      // third row. A second PgDn stops top at 12 - 5 = 7, and current 12 is cut to 11. max() keeps
      // the upper bound from going below 0 when the list is shorter than its rows.
      f.top = std::clamp(f.top + step, 0, std::max(0, count - rows));
      cur += step;
      break;
    }
    default: cur = (key == kHomeKey || key == kCtrlPgUpKey || key == kCtrlHomeKey) ? 0 : count - 1;
  }
  // Takes care of values out of range, such as -1 after Up on the first line.
  set_list_current(n, cur);
  return n;
}

void Window::entry_key(KeyCode key) {
  if (edit_field_ != focus_) return;
  switch (editor_.key(key)) {
    case EntryEditor::KeyResult::kEdited: draw_field(edit_field_); break;
    case EntryEditor::KeyResult::kRefused: refuse(); break;
    case EntryEditor::KeyResult::kIgnored: break;
  }
}

// Field n must be an entry. Any earlier edit is replaced and its typing lost, which display()
// relies on to show a changed variable.
void Window::start_edit(int n) {
  editor_ = EntryEditor(*field(n).picture, field(n).decl.var);
  edit_field_ = n;
}

// True when nothing is being edited, so callers need not ask first. On false the edit stays open
// with its text.
bool Window::commit_edit() {
  if (!edit_field_) return true;
  const int n = edit_field_;
  if (!editor_.commit(field(n).decl.var)) return false;
  // Cleared before the redraw, so draw_field() shows the stored value in its picture and not the
  // editor's text.
  edit_field_ = 0;
  draw_field(n);
  return true;
}

// Keys typed ahead were meant for the fields that follow; without the discard they would go into
// the refused one.
void Window::refuse() {
  session().display.bell();
  discard_typed_ahead();
}

void Window::drop_edit() {
  const int n = edit_field_;
  edit_field_ = 0;
  if (n && open_) draw_field(n);
}

// Expects screen positions and returns 0 when no field is there; if fields overlap, the lowest
// number wins. A radio option also covers the cell of its mark: with left_ 21, an option at column
// 5 and a text 3 cells wide, columns 24 to 27 count.
int Window::field_at(int row, int column) const {
  for (int n = 1; n <= field_count(); ++n) {
    const Field& f = field(n);
    if (f.decl.kind == FieldKind::kRadio) {
      for (const RadioOption& o : f.decl.options) {
        const int r = top_ + o.row - 1;
        const int c = left_ + o.column - 1;
        if (row == r && column >= c - 1 && column < c + static_cast<int>(text_width(o.text)))
          return n;
      }
      continue;
    }
    const int r = top_ + f.decl.row - 1;
    const int c = left_ + f.decl.column - 1;
    const int rows = f.decl.kind == FieldKind::kList ? f.decl.rows : 1;
    if (row >= r && row < r + rows && column >= c && column < c + f.width) return n;
  }
  return 0;
}

std::optional<int> Window::handle_click(const InputEvent& e) {
  ScreenSession& s = session();
  const int n = field_at(e.row, e.column);
  if (n == 0 || !can_focus(n)) return std::nullopt;
  Field& f = field(n);
  // For other fields the first click of the pair has already done the work.
  if (e.double_click && f.decl.kind != FieldKind::kList) return std::nullopt;
  s.last_key = e.double_click ? kMouseDoubleClickKey : kMouseClickKey;
  switch (f.decl.kind) {
    case FieldKind::kButton: return press_button(n, true);
    case FieldKind::kEntry: {
      // A click into the entry that has the focus leaves the typing as it is.
      if (n == focus_) return std::nullopt;
      int completed = 0;
      if (edit_field_) {
        const int entry = edit_field_;
        if (!commit_edit()) {
          refuse();
          return std::nullopt;
        }
        // The entry that was left is reported as completed; without an edit the answer is 0, which
        // ends the turn all the same.
        completed = entry;
      }
      move_focus(n);
      return completed;
    }
    case FieldKind::kRadio: {
      if (edit_field_ && !commit_edit()) return std::nullopt;
      // field_at() told only which field was hit; the same test is repeated to find the option.
      for (const RadioOption& o : f.decl.options) {
        const int r = top_ + o.row - 1;
        const int c = left_ + o.column - 1;
        if (e.row == r && e.column >= c - 1 &&
            e.column < c + static_cast<int>(text_width(o.text))) {
          static_cast<void>(f.decl.var.set_text(o.value));  // refused: the choice stays
        }
      }
      move_focus(n);
      // move_focus() draws nothing when the field already has the focus, so the new choice is
      // drawn here.
      draw_field(n);
      return n;
    }
    case FieldKind::kList: {
      if (edit_field_ && !commit_edit()) return std::nullopt;
      move_focus(n);
      // With top_ 8, the list at row 3 and f.top 5, the first row is screen row 10, and a click on
      // row 12 gives 5 + 2 = 7.
      const int row_index = f.top + (e.row - (top_ + f.decl.row - 1));
      MemoryQueue* q = f.decl.var.queue();
      // A click below the last line moves the focus but does not end the turn. A list scrolled by
      // its owner skips this test, so the index may lie past the queue's lines.
      if (!f.owner_scrolls && (!q || row_index >= static_cast<int>(q->count()))) {
        return std::nullopt;
      }
      f.current = row_index;
      draw_field(n);
      return n;
    }
    case FieldKind::kDisplay: return std::nullopt;
  }
  return std::nullopt;
}

// Lines count from 0. These three expect the number of a list field and do not check it.
int Window::list_current(int n) const { return field(n).current; }
int Window::list_top(int n) const { return field(n).top; }
int Window::list_rows(int n) const { return field(n).decl.rows; }

void Window::set_list_current(int n, int index) {
  Field& f = field(n);
  MemoryQueue* q = f.decl.var.queue();
  const int count = q ? static_cast<int>(q->count()) : 0;
  if (index >= count) index = count - 1;
  if (index < 0) index = 0;
  f.current = index;
  if (f.current < f.top) f.top = f.current;
  if (f.current >= f.top + f.decl.rows) f.top = f.current - f.decl.rows + 1;
  if (open_) draw_field(n);
}

// Has no upper bound and leaves the current line alone; rows past the end are drawn blank.
void Window::set_list_top(int n, int index) {
  Field& f = field(n);
  f.top = index < 0 ? 0 : index;
  if (open_) draw_field(n);
}

void Window::set_list_owner_scrolls(int n, bool owner_scrolls) {
  field(n).owner_scrolls = owner_scrolls;
}

// The text function comes before the variable. Numeric, date and time pictures are formatted from
// the variable's number, except that a text variable is formatted as text unless the picture is a
// date or time.
std::string Window::field_text(const Field& f) const {
  const Picture& p = *f.picture;
  if (f.decl.text) return format_text(f.decl.text(), p);
  if (f.decl.var.kind() == FieldVar::Kind::kText && p.kind != PictureKind::kDate &&
      p.kind != PictureKind::kTime) {
    return format_text(f.decl.var.text(), p);
  }
  if (p.kind == PictureKind::kText || p.kind == PictureKind::kPattern) {
    return format_text(f.decl.var.text(), p);
  }
  return format_number(f.decl.var.number(), p);
}

// An attr of 0 means none was declared. For entries and buttons, disabled outranks focused, and
// both outrank the declared attr. For radios and lists this is just the base colour; draw_field()
// marks the option or row.
uint8_t Window::attr_for(const Field& f, bool focused) const {
  switch (f.decl.kind) {
    case FieldKind::kDisplay: return f.decl.attr ? f.decl.attr : template_.attr;
    case FieldKind::kEntry:
    case FieldKind::kButton:
      if (!f.enabled) return kDisabledAttr;
      if (focused) return kFocusAttr;
      return f.decl.attr ? f.decl.attr
                         : (f.decl.kind == FieldKind::kEntry ? kEntryAttr : kButtonAttr);
    case FieldKind::kRadio:
    case FieldKind::kList: return f.decl.attr ? f.decl.attr : template_.attr;
  }
  return template_.attr;
}

void Window::draw_field(int n) {
  // Lets the other methods redraw freely, whether or not the window is open.
  if (!open_) return;
  ScreenBuffer& b = screen_buffer();
  const Field& f = field(n);
  const bool focused = n == focus_;
  const uint8_t attr = attr_for(f, focused);
  const int row = top_ + f.decl.row - 1;
  const int col = left_ + f.decl.column - 1;
  switch (f.decl.kind) {
    case FieldKind::kEntry:
    case FieldKind::kDisplay: {
      std::string text;
      if (edit_field_ == n) {
        text = editor_.shown(f.width);
      } else {
        text = field_text(f);
      }
      std::u32string cells = decode_text(text);
      // Pads or cuts to exactly the field's width, so nothing of a longer earlier text stays on
      // the screen.
      cells.resize(static_cast<std::size_t>(f.width), U' ');
      b.write(row, col, cells, attr);
      break;
    }
    case FieldKind::kButton: {
      std::vector<int> marked;
      std::u32string shown = strip_ampersands(f.decl.caption, true, &marked);
      b.write(row, col, shown, attr);
      if (f.enabled) {
        // Every marked letter is coloured, although hot_key() answers to the first one alone.
        for (int i : marked) {
          b.put(row, col + i,
                Cell{shown[static_cast<std::size_t>(i)], focused ? kFocusHotAttr : kHotAttr, true});
        }
      }
      break;
    }
    case FieldKind::kRadio: {
      const std::string value(trim_right(f.decl.var.text()));
      for (const RadioOption& o : f.decl.options) {
        const bool chosen = std::string(trim_right(o.value)) == value;
        const int r = top_ + o.row - 1;
        const int c = left_ + o.column - 1;
        const uint8_t a = !f.enabled ? kDisabledAttr
                          : chosen   ? (focused ? kFocusAttr : kEntryAttr)
                                     : attr;
        // The mark sits one cell left of the option's text, so an option needs column 2 or more to
        // keep it inside the window.
        b.put(r, c - 1, Cell{chosen ? U'•' : U' ', attr});
        b.write(r, c, o.text, a);
      }
      break;
    }
    case FieldKind::kList: {
      MemoryQueue* q = f.decl.var.queue();
      const int count = q ? static_cast<int>(q->count()) : 0;
      for (int i = 0; i < f.decl.rows; ++i) {
        const int index = f.top + i;
        std::u32string cells;
        if (index < count) cells = decode_text(q->line(static_cast<std::size_t>(index)));
        cells.resize(static_cast<std::size_t>(f.width), U' ');
        // The second test keeps an empty list, whose current line is 0, from showing a highlight.
        const bool highlighted = index == f.current && index < count;
        const uint8_t a = highlighted ? (focused ? kFocusAttr : kEntryAttr) : attr;
        b.write(row + i, col, cells, a);
      }
      break;
    }
  }
}

void Window::place_cursor() {
  ScreenBuffer& b = screen_buffer();
  if (edit_field_ && edit_field_ == focus_) {
    const Field& f = field(edit_field_);
    int offset = static_cast<int>(editor_.cursor());
    // The editor's cursor can stand past the last cell, after a full field; it is then shown on
    // the last one, for width 10 at offset 9.
    if (offset >= f.width) offset = f.width - 1;
    b.set_cursor(top_ + f.decl.row - 1, left_ + f.decl.column - 1 + offset, true);
  } else {
    b.set_cursor(1, 1, false);
  }
}

}  // namespace platform
