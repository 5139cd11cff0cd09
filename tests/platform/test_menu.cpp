// The pulldown menu on the virtual screen.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/help.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

// The number beside each entry is the code accept() returns for it: its place in the list, counted
// from 1 and negated. Inserting or moving an entry therefore shifts the codes expected in the
// tests below. An item belongs to the nearest bar entry above it, so "Registration" and "Help"
// have no drop-down. A letter after "&" is a hot letter: "O&K to &Quit?" answers to k and q.
std::vector<MenuEntry> entries() {
  return {
      {"Data Entry", MenuLevel::kBar, alt_key('D'), "Data Entry"},              // -1
      {"Add New Data", MenuLevel::kItem, alt_key('A'), "Add New Data"},         // -2
      {"-", MenuLevel::kItem, kNoKey, ""},                                      // -3
      {"Edit Data", MenuLevel::kItem, alt_key('E'), "Edit Data"},               // -4
      {"Forecasts", MenuLevel::kBar, alt_key('F'), "Forecasts"},                // -5
      {"Current Forecast", MenuLevel::kItem, alt_key('C'), "Current"},          // -6
      {"H&istorical Forecasts", MenuLevel::kItem, alt_key('I'), "Historical"},  // -7
      {"Registration", MenuLevel::kBar, alt_key('R'), "Registration"},          // -8
      {"Quit", MenuLevel::kBar, kEscKey, "Quit"},                               // -9
      {"O&K to &Quit?", MenuLevel::kItem, alt_key('K'), ""},                    // -10
      {"Help", MenuLevel::kBar, alt_key('H'), "Main Help"},                     // -11
  };
}

// Members are built in the order of their declaration, so the screen must stay above the session
// that takes it, and the session above the menu. "beneath" is written before open() so that
// CloseRestoresTheScreen can tell whether the earlier contents come back.
class MenuTest : public testing::Test {
 protected:
  MenuTest() : session_(vs_), menu_(entries()) {
    screen_buffer().write(12, 1, "beneath", kAttrNormal);
    menu_.open();
  }

  VirtualScreen vs_;
  ScreenSession session_;
  Menu menu_;
};

TEST_F(MenuTest, DrawsTheBarAndTheDropDownWithItsSeparator) {
  // Keys and checks are queued here as a script and played once accept() asks for input. The check
  // sits between the two keys, so it sees the drop-down opened by Alt+D before Enter chooses from
  // it.
  vs_.key(alt_key('D')).then([&] {
    EXPECT_EQ(vs_.row_trimmed(1), "  Data Entry   Forecasts   Registration   Quit   Help");
    EXPECT_EQ(vs_.row_trimmed(2), " ┌──────────────┐");
    EXPECT_EQ(vs_.row_trimmed(3), " │ Add New Data │");
    EXPECT_EQ(vs_.row_trimmed(4), " ├──────────────┤");
    EXPECT_EQ(vs_.row_trimmed(5), " │ Edit Data    │");
    EXPECT_EQ(vs_.attr_at(3, 3), 0x1F);  // the first item is highlighted
  });
  vs_.key(kEnterKey);
  EXPECT_EQ(menu_.accept(), -2);
  EXPECT_EQ(completed_field_number(), -2);
}

struct MenuCase {
  const char* what;
  std::vector<KeyCode> keys;
  int code;
};

TEST_F(MenuTest, KeysChooseTheEntriesTheirTableGives) {
  const MenuCase cases[] = {
      {"Enter opens, Down skips the separator", {kEnterKey, kDownKey, kEnterKey}, -4},
      {"an item's key chooses it with the menu closed", {alt_key('E')}, -4},
      {"a bar entry without items completes at once", {alt_key('R')}, -8},
      {"Esc on the bar opens the Quit items", {kEscKey, kEnterKey}, -10},
      {"Esc in a drop-down closes it first", {alt_key('F'), kEscKey, kEscKey, kEnterKey}, -10},
      {"a plain hot letter in a drop-down", {alt_key('F'), 'i'}, -7},
      {"any of an item's hot letters", {kEscKey, 'q'}, -10},
      {"a plain letter of an item's Alt key", {alt_key('F'), 'c'}, -6},
      {"Right moves to the next drop-down", {alt_key('D'), kRightKey, kEnterKey}, -6},
      {"Left wraps round to the last bar entry", {kLeftKey, kEnterKey}, -11},
      {"Up wraps round within the items", {alt_key('D'), kUpKey, kEnterKey}, -4},
  };
  // highlight(-1) gives all cases the same start, since the previous one leaves another entry
  // highlighted. For example, Alt+F opens Forecasts, the first Esc closes it, the second opens
  // Quit, and Enter takes its one item, -10. script_done() shows that accept() did not return
  // before using up the keys.
  for (const MenuCase& c : cases) {
    menu_.highlight(-1);
    for (KeyCode k : c.keys) vs_.key(k);
    EXPECT_EQ(menu_.accept(), c.code) << c.what;
    EXPECT_TRUE(vs_.script_done()) << c.what;
  }
}

TEST_F(MenuTest, HighlightPutsTheLastChoiceBack) {
  // -7 is the second item of Forecasts, hence row 4: the bar is row 1, the frame row 2 and the
  // first item row 3.
  menu_.highlight(-7);
  vs_.then([&] { EXPECT_EQ(vs_.attr_at(4, 17), 0x1F); }).key(kEnterKey);
  EXPECT_EQ(menu_.accept(), -7);
}

TEST_F(MenuTest, ClicksOpenAndChoose) {
  // Clicks give row, then column, both counted from 1. On the bar, "Forecasts" starts in column
  // 16, "Quit" in 43 and "Help" in 50, so new titles or spacing would move these targets.
  vs_.click(1, 16).click(3, 16);  // "Forecasts", then its first item
  EXPECT_EQ(menu_.accept(), -6);
  EXPECT_EQ(last_key_code(), kMouseClickKey);
  vs_.click(1, 44);   // "Quit"
  vs_.click(20, 60);  // elsewhere: closes the drop-down
  vs_.click(1, 52);   // "Help" has no items
  EXPECT_EQ(menu_.accept(), -11);
}

TEST_F(MenuTest, AnInterruptChoosesTheWayOut) {
  // One interrupt must end both calls: it stays in force after the first accept() has returned.
  vs_.interrupt();
  EXPECT_EQ(menu_.accept(), -10);
  EXPECT_EQ(menu_.accept(), -10);
}

TEST_F(MenuTest, F1ShowsTheHighlightedEntrysHelp) {
  drav_test::TempFolder dir;
  const std::string path = (dir.path() / "DRAV.HLP").string();
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before F1 looks for it. "Current" is the last field of entry -6 and picks the section; Esc
  // then closes just the help, leaving Enter to choose the item.
  std::ofstream(path)
      << "[Current]\nMakes a forecast for the newest month.\n[Historical]\nOther.\n";
  set_help_file(path);
  vs_.keys({alt_key('F'), kF1Key})
      .then([&] {
        EXPECT_NE(vs_.snapshot().find("Makes a forecast for the newest month."), std::string::npos);
      })
      .key(kEscKey)
      .then([&] { EXPECT_EQ(vs_.snapshot().find("Makes a forecast"), std::string::npos); })
      .key(kEnterKey);
  EXPECT_EQ(menu_.accept(), -6);
  set_help_file("");
}

TEST_F(MenuTest, CloseRestoresTheScreen) {
  vs_.key(alt_key('D')).key(kEnterKey);
  menu_.accept();
  menu_.close();
  present_screen();
  EXPECT_EQ(vs_.row_trimmed(1), "");
  EXPECT_EQ(vs_.row_trimmed(3), "");
  EXPECT_EQ(vs_.row_trimmed(12), "beneath");
}

}  // namespace
}  // namespace platform
