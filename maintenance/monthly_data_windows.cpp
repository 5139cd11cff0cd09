#include "maintenance/monthly_data_windows.h"

#include <string>

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::display_field;
using platform::entry_field;
using platform::list_field;
using platform::repeat_text;

namespace {

// The rule over and under the list's columns, with `joint` where a column
// separator meets it.
std::string ListRule(std::string_view joint) {
  std::string rule;
  for (int column = 1; column <= 80; ++column) {
    const bool at_joint = column == 5 || column == 10 || column == 14 || column == 22 ||
                          column == 29 || column == 36 || column == 43 || column == 50 ||
                          column == 57 || column == 65 || column == 72;
    rule += at_joint ? std::string(joint) : std::string("─");
  }
  return rule;
}

platform::WindowTemplate MakeListWindow() {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Enter or Update Data";
  t.texts = {
      {1, 1, ListRule("┬")},   {2, 2, "#"},        {2, 5, "│Year│Mon│S&&P"},
      {2, 19, "500"},          {2, 22, "│Prime"},   {2, 29, "│TBill"},
      {2, 36, "│TBond"},       {2, 43, "│S&&PDiv│S&&PP/E│"},
      {2, 60, "Gold"},         {2, 65, "│"},       {2, 68, "CPI"},
      {2, 72, "│"},            {2, 74, "Unemp"},   {3, 1, ListRule("┼")},
      {21, 1, ListRule("┴")},
  };
  t.fields = {
      list_field(4, 1, 17, 80),
      button_field(22, 9, "  &Add Data |", alt_key('A')),
      button_field(22, 23, "  &Change  |", alt_key('C')),
      button_field(22, 37, "  &Print  |", alt_key('P')),
      button_field(22, 50, "  &Help   |", alt_key('H')),
      button_field(22, 63, "  E&xit  |", platform::kEscKey),
  };
  return t;
}

platform::WindowTemplate MakeFormWindow() {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Add New Data";
  const char* heading = "ENTERING DATA FOR: Record# Month  Year      Previous Data";
  t.texts = {
      {3, 5, heading},
      {5, 5, "S && P 500 Close"},
      {6, 5, "Prime Rate"},
      {7, 5, "90 Day Treasury Bill Rate"},
      {8, 5, "30 Year Treasury Bond Rate"},
      {9, 5, "S && P 500 Dividend Percentage"},
      {10, 5, "S && P 500 P/E Ratio"},
      {11, 5, "Gold"},
      {12, 1, repeat_text("▄", 80)},
      {13, 13, "NOTE! CPI AND UNEMPLOYMENT LAG CURRENT DATA BY 2 MONTHS"},
      {15, 5, heading},
      {17, 5, "Consumer Price Index"},
      {18, 5, "Percentage Unemployment"},
  };
  t.fields = {
      display_field(20, 16, "S50"),  // 1 first warning line
      display_field(21, 16, "S50"),  // 2 second warning line
      display_field(1, 16, "S50"),   // 3 action line
      entry_field(5, 34, "n7.2"),    // 4 S&P 500
      entry_field(6, 35, "n6.2"),    // 5 prime
      entry_field(7, 35, "n6.2"),    // 6 T-bill
      entry_field(8, 35, "n6.2"),    // 7 T-bond
      entry_field(9, 35, "n6.2"),    // 8 dividend %
      entry_field(10, 35, "n6.2"),   // 9 P/E
      entry_field(11, 34, "n7.2"),   // 10 gold
      entry_field(17, 35, "n6.2"),   // 11 CPI of X - 2
      entry_field(18, 35, "n6.2"),   // 12 unemployment of X - 2
      display_field(16, 52, "s3"),   // 13 name of X - 3
      display_field(16, 57, "n_4"),  // 14 year of X - 3
      display_field(6, 54, "s5"),    // 15 X - 1 prime
      display_field(7, 54, "s5"),    // 16 X - 1 T-bill
      display_field(8, 54, "s5"),    // 17 X - 1 T-bond
      display_field(9, 54, "s5"),    // 18 X - 1 dividend %
      display_field(10, 54, "s5"),   // 19 X - 1 P/E
      display_field(11, 52, "s7"),   // 20 X - 1 gold
      display_field(4, 52, "s3"),    // 21 name of X - 1
      display_field(4, 57, "n_4"),   // 22 year of X - 1
      display_field(17, 53, "s6"),   // 23 X - 3 CPI
      display_field(18, 54, "s5"),   // 24 X - 3 unemployment
      display_field(16, 24, "n_4"),  // 25 number shown for X - 2
      display_field(16, 34, "s3"),   // 26 name of X - 2
      display_field(16, 39, "n4"),   // 27 year of X - 2
      display_field(4, 24, "n_4"),   // 28 number of X
      display_field(4, 34, "s3"),    // 29 name of X
      display_field(4, 39, "n4"),    // 30 year of X
      display_field(5, 52, "s7"),    // 31 X - 1 S&P 500
      button_field(23, 22, "  &Ok  |", alt_key('O')),
      button_field(23, 36, " &Cancel ", alt_key('C')),
      button_field(23, 51, "  &Help ", alt_key('H')),
  };
  return t;
}

platform::WindowTemplate MakeSelectionWindow() {
  platform::WindowTemplate t;
  t.rows = 14;
  t.columns = 43;
  t.texts.push_back({1, 1, "█" + repeat_text("▀", 41) + "█"});
  for (int row = 2; row <= 13; ++row) {
    t.texts.push_back({row, 1, "█"});
    t.texts.push_back({row, 43, "█"});
  }
  t.texts.push_back({14, 1, "█" + repeat_text("▄", 41) + "█"});
  t.texts.push_back({3, 7, "SELECT RECORD NUMBERS TO PRINT"});
  t.texts.push_back({6, 7, "Enter LOW record Number :"});
  t.texts.push_back({8, 7, "Enter HIGH record Number:"});
  t.fields = {
      entry_field(6, 33, "N_4"),
      entry_field(8, 33, "N_4"),
      button_field(12, 8, " &Ok  ", alt_key('O')),
      button_field(12, 25, "  &Cancel  ", alt_key('C')),
  };
  return t;
}

}  // namespace

const platform::WindowTemplate& MonthlyDataListWindow() {
  static const platform::WindowTemplate window = MakeListWindow();
  return window;
}

const platform::WindowTemplate& MonthlyDataFormWindow() {
  static const platform::WindowTemplate window = MakeFormWindow();
  return window;
}

const platform::WindowTemplate& PrintDataSelectionWindow() {
  static const platform::WindowTemplate window = MakeSelectionWindow();
  return window;
}

}  // namespace drav
