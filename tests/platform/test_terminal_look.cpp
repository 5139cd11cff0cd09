// How the terminal shows cells: colours, their stand-ins without colours,
// and the hot letters of buttons and menus, which stay visible under
// NO_COLOR.
#include "platform/terminal_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"

namespace platform {
namespace {

// Compares colours, bold, reverse and underline, so two looks are equal only if the cells would be
// shown alike.
bool operator==(const CellLook& a, const CellLook& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold &&
         a.reverse == b.reverse && a.underline == b.underline;
}

// The flags stand for colours at all, sixteen rather than eight of them, and underline.
constexpr TerminalAbilities kNoColour{false, false, true};
constexpr TerminalAbilities kNoColourNoUnderline{false, false, false};
constexpr TerminalAbilities kEightColours{true, false, true};
constexpr TerminalAbilities kSixteenColours{true, true, true};

// The low four bits of an attribute are the foreground and the high ones the background: 0x1F is
// 15 on 1. A colour of -1 means none is set. Without underline a hot letter differs by weight:
// 0x74 gains bold, while 0x2E, whose bright foreground would be bold anyway, goes without it.
TEST(TerminalLook, ColoursAndTheirStandIns) {
  struct Case {
    Cell cell;
    TerminalAbilities terminal;
    CellLook look;
  } const cases[] = {
      {{U'a', 0x1F}, kSixteenColours, {15, 1, false, false, false}},
      {{U'a', 0x1F}, kEightColours, {7, 1, true, false, false}},  // bright as bold
      {{U'a', 0x74, true}, kSixteenColours, {4, 7, false, false, true}},
      {{U'a', 0x07}, kNoColour, {-1, -1, false, false, false}},
      {{U'a', 0x1F}, kNoColour, {-1, -1, true, false, false}},  // dark background: not reversed
      {{U'a', 0x70}, kNoColour, {-1, -1, false, true, false}},
      {{U'a', 0x74, true}, kNoColour, {-1, -1, false, true, true}},
      {{U'a', 0x74, true}, kNoColourNoUnderline, {-1, -1, true, true, false}},
      {{U'a', 0x2E, true}, kNoColourNoUnderline, {-1, -1, false, true, false}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(look_of(c.cell, c.terminal) == c.look)
        << std::hex << int(c.cell.attr) << " hot " << c.cell.hot_letter;
  }
}

// Every hot letter on the screen looks different from the caption cell
// beside it, on a terminal without colours; returns the hot letters seen.
std::string ExpectHotLettersStandOut(const ScreenBuffer& screen) {
  std::string seen;
  // Rows are scanned from the top and columns from the left, so the returned letters stand in
  // reading order.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell hot = screen.at(row, column);
      if (!hot.hot_letter) continue;
      seen += static_cast<char>(hot.ch);
      // The right neighbour serves unless it is a hot letter itself; then the left one does, since
      // two hot letters may look the same.
      const Cell beside = screen.at(row, column + 1).hot_letter ? screen.at(row, column - 1)
                                                                : screen.at(row, column + 1);
      // Both kinds are needed: underline alone could carry the first check, while the second must
      // find a difference in bold or reverse.
      for (const TerminalAbilities& terminal : {kNoColour, kNoColourNoUnderline}) {
        EXPECT_FALSE(look_of(hot, terminal) == look_of(beside, terminal))
            << "row " << row << ", column " << column << ": " << static_cast<char>(hot.ch)
            << " underline " << terminal.underline;
      }
    }
  }
  return seen;
}

TEST(TerminalLook, HotLettersOfButtonsStandOutWithoutColours) {
  VirtualScreen vs;
  ScreenSession session(vs);
  std::string first, second;
  WindowTemplate t;
  t.rows = 5;
  t.columns = 40;
  t.fields = {button_field(1, 2, 3, "  &Ok  "), button_field(2, 2, 12, " &Cancel "),
              button_field(3, 4, 3, " Sa&ve "), button_field(4, 4, 12, " &Help ")};
  Window w(t);
  w.open();
  present_screen();
  // The focused button (Ok) and the others.
  EXPECT_EQ(ExpectHotLettersStandOut(vs.frame()), "OCvH");
  // 4 is the number given to the Help button above, so the H drops out of the expected letters.
  w.disable(4);
  present_screen();
  EXPECT_EQ(ExpectHotLettersStandOut(vs.frame()), "OCv");  // a disabled button has none
}

TEST(TerminalLook, EveryMenuItemShowsItsHotLetterAlsoTheFirstOne) {
  VirtualScreen vs;
  ScreenSession session(vs);
  // Entries without an & get their letter from their key: Alt-A marks the A of "Add New Data". Esc
  // has no letter to mark.
  Menu menu({{"Data Entry", MenuLevel::kBar, alt_key('D'), ""},
             {"Add New Data", MenuLevel::kItem, alt_key('A'), ""},
             {"Adjust File to New &Baseline", MenuLevel::kItem, alt_key('B'), ""},
             {"1. Data vs. Time", MenuLevel::kItem, alt_key('1'), ""},
             {"Quit", MenuLevel::kBar, kEscKey, ""},
             {"O&K to &Quit?", MenuLevel::kItem, alt_key('K'), ""}});
  std::string bar, items;
  // The first callback sees only the bar; the second runs after Alt-D has opened the menu below
  // it.
  vs.then([&] { bar = ExpectHotLettersStandOut(vs.frame()); })
      .key(alt_key('D'))
      .then([&] { items = ExpectHotLettersStandOut(vs.frame()); })
      .key(kEnterKey);
  menu.open();
  // Enter takes the first item, which is the second entry of the list, and accept answers with -2.
  EXPECT_EQ(menu.accept(), -2);
  EXPECT_EQ(bar, "D");  // Quit is reached by Esc: no letter
  // The D comes from the bar, which stays on the screen above the open menu.
  EXPECT_EQ(items, "DAB1");
}

}  // namespace
}  // namespace platform
