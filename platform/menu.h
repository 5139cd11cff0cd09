// The pulldown menu: a bar on screen row 1 built from an ordered entry
// table, with a drop-down list of items under each bar entry.
//
// Entries are numbered 1.. in table order and a choice is reported as the
// negative of the entry's number. An entry of level kBar starts a bar
// entry; the kItem entries after it, up to the next bar entry, are its
// drop-down items; an item whose text is "-" is a separator line. In texts
// an "&" marks the hot letter ("&&" shows an "&"); a text without one has
// as its hot letter the first letter (or digit) that its Alt key names
// ("Data Entry", Alt+D: the "D"). Hot letters are drawn marked (screen
// cells: hot_letter) as well as in their colour.
//
// One accept turn (accept()) runs until an entry is chosen:
//  - on the bar: Left/Right move the highlight, Enter or Down opens the
//    highlighted entry's items (or, for a bar entry without items, chooses
//    it at once);
//  - in a drop-down: Up/Down move among the items (separators are skipped),
//    Left/Right go to the neighbouring bar entry's items, Enter chooses,
//    a plain letter chooses the item with that hot letter (any of its
//    "&"-marked letters) or whose key is Alt+that letter, Esc closes the
//    drop-down;
//  - everywhere: an entry's key (Alt+D, Alt+1, Esc, ...) opens a bar entry's
//    items or chooses an item or item-less bar entry; so Esc on the bar
//    opens the items of the bar entry whose key is Esc (Quit);
//  - a click on a bar entry opens it, on an item chooses it, elsewhere
//    closes the drop-down;
//  - F1 shows the help topic of the highlighted entry and the turn goes on;
//  - after an interrupt (screen.h) the turn chooses at once the first item
//    under the bar entry whose key is Esc, the program's way out (0 when
//    there is none).
// The chosen code is also completed_field_number() and the key that chose
// it the last key code.
#pragma once

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/screen_cells.h"

namespace platform {

enum class MenuLevel { kBar, kItem };

struct MenuEntry {
  std::string text;
  MenuLevel level = MenuLevel::kItem;
  KeyCode key = kNoKey;
  std::string help_id;
};

class Menu {
 public:
  explicit Menu(std::vector<MenuEntry> entries);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Draws the bar over screen row 1 (what was beneath comes back at close).
  void open();
  void close();
  bool is_open() const { return open_; }

  // Puts the highlight on entry `code` (its negative number, or the
  // positive number): an item is shown in its open drop-down.
  void highlight(int code);

  // One accept turn; returns the chosen entry's code (negative), or 0.
  int accept();

  int entry_count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Bar {
    int entry = 0;   // index into entries_
    int column = 0;  // screen column of its text
    int width = 0;
    std::vector<int> items;  // indexes into entries_
  };

  int choose(int entry_index);
  bool is_separator(int entry_index) const;
  int first_item(const Bar& bar) const;
  int step_item(int from, int step) const;
  void open_dropdown(int bar);
  void draw();
  void draw_bar();
  void draw_dropdown();
  int dropdown_left() const;
  int dropdown_width() const;
  int bar_of_entry(int entry_index) const;
  int entry_for_key(KeyCode key) const;
  int way_out() const;

  std::vector<MenuEntry> entries_;
  std::vector<Bar> bars_;
  bool open_ = false;
  int bar_ = 0;           // highlighted bar (index into bars_)
  bool dropped_ = false;  // its drop-down is open
  int item_ = -1;         // highlighted item (entry index), -1 none
  ScreenBuffer saved_;
};

}  // namespace platform
