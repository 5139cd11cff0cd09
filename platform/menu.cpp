/*
 * Turns a flat entry table into bars with item lists and runs the menu as a loop over input
 * events. The loop works on the highlighted bar, whether its drop-down is shown and the
 * highlighted item; each pass redraws the whole menu from these. Drawing starts from the screen
 * copy taken by open(), so without open() nothing appears, and close() puts that copy back.
 * Inside, entries are 0-based indexes; callers see index e as the code -(e + 1), which leaves 0
 * free to mean no choice.
 */
#include "platform/menu.h"

#include "platform/help.h"
#include "platform/screen.h"

namespace platform {

namespace {

constexpr uint8_t kBarAttr = 0x70;       // black on grey
constexpr uint8_t kHotAttr = 0x74;       // red on grey
constexpr uint8_t kSelectedAttr = 0x1F;  // white on blue
constexpr uint8_t kSelectedHotAttr = 0x1E;
constexpr int kBarGap = 1;

struct Shown {
  std::u32string text;
  std::vector<int> hot;  // positions of "&"-marked letters
};

// Folds a-z only; other ASCII passes unchanged, and codes from 0x80 up give 0.
char upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return static_cast<char>(c - U'a' + U'A');
  return c < 0x80 ? static_cast<char>(c) : 0;
}

// The entry's text as shown, with its hot letters: the "&"-marked ones, or
// else the first letter (or digit) of the text that its Alt key names.
Shown shown_text(const MenuEntry& entry) {
  const std::string_view text = entry.text;
  Shown s;
  std::u32string in = decode_text(text);
  for (std::size_t i = 0; i < in.size(); ++i) {
    // An "&" that ends the text marks nothing and is shown as it is. Hot positions count shown
    // characters, not source ones: "R&&D &List" becomes "R&D List" with hot position 4.
    if (in[i] == U'&' && i + 1 < in.size()) {
      if (in[i + 1] == U'&') {
        s.text.push_back(U'&');
        ++i;
        continue;
      }
      s.hot.push_back(static_cast<int>(s.text.size()));
      s.text.push_back(in[++i]);
      continue;
    }
    s.text.push_back(in[i]);
  }
  const char key_letter = alt_key_char(entry.key);
  // The key's letter is a fallback: one "&" mark in the text is enough to switch it off.
  if (s.hot.empty() && key_letter != 0) {
    for (std::size_t i = 0; i < s.text.size(); ++i) {
      if (upper(s.text[i]) == upper(static_cast<char32_t>(key_letter))) {
        s.hot.push_back(static_cast<int>(i));
        break;
      }
    }
  }
  return s;
}

// Fills exactly `width` cells, blanks after the text, so the highlight covers the full width. The
// hot letters go on in a second pass over the plain cells.
void write_entry(int row, int column, const Shown& s, bool selected, int width) {
  ScreenBuffer& b = screen_buffer();
  const uint8_t attr = selected ? kSelectedAttr : kBarAttr;
  const uint8_t hot = selected ? kSelectedHotAttr : kHotAttr;
  for (int i = 0; i < width; ++i) {
    const char32_t ch = i < static_cast<int>(s.text.size()) ? s.text[i] : U' ';
    b.put(row, column + i, Cell{ch, attr});
  }
  for (int h : s.hot) b.put(row, column + h, Cell{s.text[h], hot, true});
}

}  // namespace

Menu::Menu(std::vector<MenuEntry> entries) : entries_(std::move(entries)) {
  int column = 3;
  for (int i = 0; i < entry_count(); ++i) {
    if (entries_[i].level == MenuLevel::kBar) {
      Bar bar;
      bar.entry = i;
      // The extra 2 are the blanks either side of the text, while `column` is that of the text
      // itself. With "File" first, its text is at column 3, its width is 6 and its cells are 2-7;
      // the next text starts at 3 + 6 + 1 = 10, its cells at 9.
      bar.width = static_cast<int>(shown_text(entries_[i]).text.size()) + 2;
      bar.column = column;
      column += bar.width + kBarGap;
      bars_.push_back(bar);
    } else if (!bars_.empty()) {
      // Items listed before the first bar entry join no bar: they are not drawn, yet still count
      // in the numbering.
      bars_.back().items.push_back(i);
    }
  }
}

Menu::~Menu() {
  if (open_ && has_session()) close();
}

void Menu::open() {
  if (open_) return;
  // The copy must be taken before the first draw(), since both draw() and close() go back to it.
  saved_ = screen_buffer();
  open_ = true;
  dropped_ = false;
  item_ = -1;
  draw();
}

void Menu::close() {
  if (!open_) return;
  screen_buffer() = saved_;
  open_ = false;
}

bool Menu::is_separator(int e) const { return entries_[e].text == "-"; }

// Accepts a bar entry's own index as well as an item's; -1 for an item that precedes every bar
// entry.
int Menu::bar_of_entry(int e) const {
  for (int b = 0; b < static_cast<int>(bars_.size()); ++b) {
    if (bars_[b].entry == e) return b;
    for (int i : bars_[b].items) {
      if (i == e) return b;
    }
  }
  return -1;
}

int Menu::first_item(const Bar& bar) const {
  for (int i : bar.items) {
    if (!is_separator(i)) return i;
  }
  return -1;
}

// Walks the highlighted bar's items in a circle from `from`, step 1 or -1, and stops at the first
// that is no separator. With k up to n it can come back to `from` itself.
int Menu::step_item(int from, int step) const {
  const std::vector<int>& items = bars_[bar_].items;
  const int n = static_cast<int>(items.size());
  int pos = 0;
  for (int k = 0; k < n; ++k) {
    if (items[k] == from) pos = k;
  }
  for (int k = 1; k <= n; ++k) {
    // The added n keeps the index positive when moving up: with 3 items, from position 0, (-1 % 3
    // + 3) % 3 = 2, the last one.
    const int e = items[((pos + step * k) % n + n) % n];
    if (!is_separator(e)) return e;
  }
  return from;
}

void Menu::highlight(int code) {
  // Both -3 and 3 give index 2; code 0 gives -1 and is ignored.
  const int e = (code < 0 ? -code : code) - 1;
  if (e < 0 || e >= entry_count()) return;
  const int b = bar_of_entry(e);
  if (b < 0) return;
  bar_ = b;
  if (entries_[e].level == MenuLevel::kItem && !is_separator(e)) {
    dropped_ = true;
    item_ = e;
  } else {
    dropped_ = false;
    item_ = -1;
  }
  if (open_) draw();
}

void Menu::open_dropdown(int b) {
  bar_ = b;
  // A bar with no items, or only separators, stays closed with its bar entry highlighted.
  item_ = first_item(bars_[b]);
  dropped_ = item_ >= 0;
}

// The first match in table order wins. Entries without a key hold kNoKey, so that value must not
// be looked up.
int Menu::entry_for_key(KeyCode key) const {
  if (key == kNoKey) return -1;
  for (int i = 0; i < entry_count(); ++i) {
    if (entries_[i].key == key && !is_separator(i)) return i;
  }
  return -1;
}

int Menu::way_out() const {
  const int e = entry_for_key(kEscKey);
  if (e < 0) return 0;
  const int b = bar_of_entry(e);
  // This test must come before bars_[b] is used: b is -1 for an item that belongs to no bar.
  if (entries_[e].level == MenuLevel::kItem) return -(e + 1);
  const int item = first_item(bars_[b]);
  return item >= 0 ? -(item + 1) : -(e + 1);
}

int Menu::choose(int e) {
  const int code = -(e + 1);
  session().completed_field = code;
  return code;
}

// The widest item plus 4: two frame columns and a blank on each side of the text.
int Menu::dropdown_width() const {
  int width = 0;
  for (int i : bars_[bar_].items) {
    const int w = static_cast<int>(shown_text(entries_[i]).text.size());
    if (w > width) width = w;
  }
  return width + 4;
}

int Menu::dropdown_left() const {
  int left = bars_[bar_].column - 1;
  const int width = dropdown_width();
  // Moves a box that would run off the right edge left until its last column is the screen's last:
  // 80 columns and width 20 give left 61.
  if (left + width - 1 > kScreenColumns) left = kScreenColumns - width + 1;
  return left < 1 ? 1 : left;
}

void Menu::draw_bar() {
  ScreenBuffer& b = screen_buffer();
  for (int c = 1; c <= kScreenColumns; ++c) b.put(1, c, Cell{U' ', kBarAttr});
  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    const Bar& bar = bars_[i];
    Shown s = shown_text(entries_[bar.entry]);
    // The leading blank shifts the text by one, so the hot positions must move with it.
    s.text.insert(s.text.begin(), U' ');
    for (int& h : s.hot) ++h;
    write_entry(1, bar.column - 1, s, i == bar_, bar.width);
  }
}

void Menu::draw_dropdown() {
  ScreenBuffer& b = screen_buffer();
  const Bar& bar = bars_[bar_];
  const int left = dropdown_left();
  const int width = dropdown_width();
  // The items plus top and bottom frame lines, starting at screen row 2; item 0 is therefore on
  // row 3.
  const int rows = static_cast<int>(bar.items.size()) + 2;
  for (int r = 0; r < rows; ++r) {
    const int row = 2 + r;
    const bool edge = r == 0 || r == rows - 1;
    b.put(row, left, Cell{edge ? (r == 0 ? U'┌' : U'└') : U'│', kBarAttr});
    b.put(row, left + width - 1, Cell{edge ? (r == 0 ? U'┐' : U'┘') : U'│', kBarAttr});
    if (edge) {
      for (int c = 1; c < width - 1; ++c) b.put(row, left + c, Cell{U'─', kBarAttr});
      continue;
    }
    const int e = bar.items[r - 1];
    if (is_separator(e)) {
      b.put(row, left, Cell{U'├', kBarAttr});
      b.put(row, left + width - 1, Cell{U'┤', kBarAttr});
      for (int c = 1; c < width - 1; ++c) b.put(row, left + c, Cell{U'─', kBarAttr});
      continue;
    }
    Shown s = shown_text(entries_[e]);
    s.text.insert(s.text.begin(), U' ');
    for (int& h : s.hot) ++h;
    write_entry(row, left + 1, s, e == item_, width - 2);
  }
}

void Menu::draw() {
  if (!open_) return;
  // Starting from the saved screen wipes the previous drop-down, but also whatever else was
  // written to the buffer since open().
  screen_buffer() = saved_;
  draw_bar();
  if (dropped_) draw_dropdown();
  screen_buffer().set_cursor(1, 1, false);
}

int Menu::accept() {
  ScreenSession& s = session();
  note_accept_turn();
  s.completed_field = 0;
  s.focus_field = 0;
  // Beyond this point at least one bar exists, which the indexing by bar_ and the remainder by the
  // bar count rely on.
  if (bars_.empty()) return 0;
  if (s.interrupted) {
    s.last_key = kEscKey;
    const int out = way_out();
    if (out == 0) return 0;
    // Turns the code back into an index for choose(): -5 becomes 4.
    return choose(-out - 1);
  }
  for (;;) {
    draw();
    InputEvent e = next_input_event();
    if (e.kind == InputEvent::Kind::kInterrupt) {
      s.last_key = kEscKey;
      const int out = way_out();
      if (out == 0) return 0;
      return choose(-out - 1);
    }
    if (e.kind == InputEvent::Kind::kMouse) {
      if (e.double_click) continue;
      s.last_key = kMouseClickKey;
      if (e.row == 1) {
        for (int b = 0; b < static_cast<int>(bars_.size()); ++b) {
          const Bar& bar = bars_[b];
          // Same cells as draw_bar() fills: from one column left of the text, for bar.width
          // columns.
          if (e.column >= bar.column - 1 && e.column < bar.column - 1 + bar.width) {
            if (bar.items.empty()) return choose(bar.entry);
            open_dropdown(b);
          }
        }
        continue;
      }
      if (dropped_) {
        const int left = dropdown_left();
        // Row 3 holds item 0. The test below leaves out the frame columns and separators, so a
        // click on those closes the drop-down.
        const int index = e.row - 3;
        const Bar& bar = bars_[bar_];
        if (e.column > left && e.column < left + dropdown_width() - 1 && index >= 0 &&
            index < static_cast<int>(bar.items.size()) && !is_separator(bar.items[index])) {
          return choose(bar.items[index]);
        }
        dropped_ = false;
      }
      continue;
    }
    if (e.kind != InputEvent::Kind::kKey) continue;
    const KeyCode key = e.key;
    s.last_key = key;
    if (key == kHelpKey) {
      const int entry = dropped_ && item_ >= 0 ? item_ : bars_[bar_].entry;
      show_help(entries_[entry].help_id);
      continue;
    }
    // Must precede the key lookup, or Esc would open the items of the entry that has Esc as its
    // key instead of closing this drop-down.
    if (key == kEscKey && dropped_) {
      dropped_ = false;
      continue;
    }
    // Entry keys come before the navigation keys below, so an entry given an arrow key or Enter
    // takes that key over.
    if (const int entry = entry_for_key(key); entry >= 0) {
      const int b = bar_of_entry(entry);
      if (entries_[entry].level == MenuLevel::kBar && !bars_[b].items.empty()) {
        open_dropdown(b);
        continue;
      }
      return choose(entry);
    }
    const int bars = static_cast<int>(bars_.size());
    switch (key) {
      case kLeftKey:
      case kRightKey: {
        // Wraps at both ends: with 4 bars, Left from 0 gives (-1 % 4 + 4) % 4 = 3.
        const int b = ((bar_ + (key == kLeftKey ? -1 : 1)) % bars + bars) % bars;
        if (dropped_ && !bars_[b].items.empty()) open_dropdown(b);
        else {
          bar_ = b;
          dropped_ = false;
        }
        continue;
      }
      case kUpKey:
      case kDownKey:
        if (dropped_) item_ = step_item(item_, key == kUpKey ? -1 : 1);
        else if (key == kDownKey && !bars_[bar_].items.empty()) open_dropdown(bar_);
        continue;
      case kEnterKey:
        if (dropped_ && item_ >= 0) return choose(item_);
        if (bars_[bar_].items.empty()) return choose(bars_[bar_].entry);
        open_dropdown(bar_);
        continue;
      default: break;
    }
    if (is_printable_key(key)) {
      const char letter = upper(static_cast<char32_t>(key));
      if (dropped_) {
        for (int i : bars_[bar_].items) {
          if (is_separator(i)) continue;
          const Shown sh = shown_text(entries_[i]);
          bool hot = false;
          // Any marked letter will do, in either case, since both sides are folded to upper case.
          for (int h : sh.hot) hot = hot || upper(sh.text[h]) == letter;
          if (hot || entries_[i].key == alt_key(letter)) return choose(i);
        }
      } else {
        for (int b = 0; b < bars; ++b) {
          // On the bar a plain letter counts only as its Alt key; "&" marks are not looked at
          // here.
          if (entries_[bars_[b].entry].key == alt_key(letter)) {
            if (bars_[b].items.empty()) return choose(bars_[b].entry);
            open_dropdown(b);
          }
        }
      }
    }
  }
}

}  // namespace platform
