/*
 * Builds the pulldown menu's entry table once and hands out the same table on each call. An entry
 * has no stored number: its place in the list is its number, and the negative of that is the code
 * MainMenu compares with kQuitCode and RunMenuAction looks up. The order here, the action table
 * and the two code constants must therefore change together.
 */
#include "app/main_menu_bar.h"

#include "platform/keys.h"

namespace drav {

namespace {

using platform::alt_key;
using platform::MenuEntry;
using platform::MenuLevel;

// A bar entry may stand without items, as Registration and Help do; their own codes, -33 and -36,
// then carry the action.
MenuEntry Bar(const char* text, platform::KeyCode key, const char* help_id) {
  return {text, MenuLevel::kBar, key, help_id};
}
// An item belongs to the bar entry above it in the list.
MenuEntry Item(const char* text, platform::KeyCode key, const char* help_id) {
  return {text, MenuLevel::kItem, key, help_id};
}
// A separator takes a number like any other entry, which is why the items under Data Entry are -2,
// -4, -6 and -8. It has no key and no help id, and its code has no action.
MenuEntry Separator() { return {"-", MenuLevel::kItem, platform::kNoKey, ""}; }

// Inserting or removing a line shifts the code of every entry after it. One more line above "Edit
// Data" would make that item -5, which has no action, and would put the Quit bar entry on -35, the
// code that ends the menu loop. The Alt letter is the one after the first & in the text, or else
// the first character; Quit alone uses Esc. No key occurs twice.
std::vector<MenuEntry> MakeMainMenuBar() {
  return {
      Bar("Data Entry", alt_key('D'), "Data Entry"),                        // -1
      Item("Add New Data", alt_key('A'), "Add New Data"),                   // -2
      Separator(),                                                          // -3
      Item("Edit Data", alt_key('E'), "Edit Data"),                         // -4
      Separator(),                                                          // -5
      Item("Adjust File to New &Baseline", alt_key('B'), "Adjust File"),    // -6
      Separator(),                                                          // -7
      Item("Make ASCII Data File", alt_key('M'), "Make ASCII"),             // -8
      Bar("Forecasts", alt_key('F'), "Forecasts"),                          // -9
      Item("Current Forecast", alt_key('C'), "Current"),                    // -10
      Separator(),                                                          // -11
      Item("H&istorical Forecasts", alt_key('I'), "Historical"),            // -12
      Separator(),                                                          // -13
      Item("What If Forecasts", alt_key('W'), "What If"),                   // -14
      Bar("Graphics", alt_key('G'), "Graphics"),                            // -15
      Item("1. Data vs. Time", alt_key('1'), "Data vs Time"),               // -16
      Separator(),                                                          // -17
      Item("2. Actual vs. Predicted", alt_key('2'), "ActualPred"),          // -18
      Separator(),                                                          // -19
      Item("3. Predicted, Actual vs. Time", alt_key('3'), "Pre Act vs T"),  // -20
      Separator(),                                                          // -21
      Item("4. One Variable vs. Another", alt_key('4'), "One vs Anoth"),    // -22
      Separator(),                                                          // -23
      Item("5. Past Trading History", alt_key('5'), "Past Hist"),           // -24
      Bar("Setups", alt_key('S'), "Setups"),                                // -25
      Item("Asset A&llocation Setup", alt_key('L'), "Set Assets"),          // -26
      Separator(),                                                          // -27
      Item("Opening Screens", alt_key('O'), "Set Screen"),                  // -28
      Separator(),                                                          // -29
      Item("Famous Sa&yings", alt_key('Y'), "Set Sayings"),                 // -30
      Separator(),                                                          // -31
      Item("Printer Setup", alt_key('P'), "Set Printer"),                   // -32
      Bar("Registration", alt_key('R'), "Registration"),                    // -33
      Bar("Quit", platform::kEscKey, "Quit"),                               // -34
      Item("O&K to &Quit?", alt_key('K'), ""),                              // -35
      Bar("Help", alt_key('H'), "Main Help"),                               // -36
  };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<MenuEntry>& MainMenuBar() {
  static const std::vector<MenuEntry> entries = MakeMainMenuBar();
  return entries;
}

}  // namespace drav
