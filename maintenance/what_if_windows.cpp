#include "maintenance/what_if_windows.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/what_if_row_line.h"
#include "platform/picture.h"

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::display_field;
using platform::entry_field;
using platform::list_field;
using F = WhatIfFormField;

namespace {

// Columns of the "│" between the list's columns, on the screen.
constexpr std::array<int, 11> kColumnJoints = {6, 11, 15, 23, 30, 37, 44, 51, 58, 65, 72};

// The rule over and under the list's columns, with `joint` where a column
// separator meets it.
std::string ListRule(std::string_view joint) {
  std::string rule;
  for (int column = 1; column <= 80; ++column) {
    const bool at_joint = std::ranges::find(kColumnJoints, column) != kColumnJoints.end();
    rule += at_joint ? joint : std::string_view("─");
  }
  return rule;
}

// The form's entries and the real values beside them end in these columns.
constexpr int kEntryEnd = 45;
constexpr int kRealValueEnd = 68;
constexpr int kLabelColumn = 7;
constexpr int kLabelWidth = 30;  // the colon last

// The column where a field of `picture` starts so that it ends in `end`.
int ColumnEndingAt(int end, const char* picture) {
  return end - platform::parse_picture(picture)->width + 1;
}

// A label padded to the label width with its colon last ("&&" shows as one
// "&").
std::string LabelText(std::string_view label) {
  std::size_t shown = label.size();
  for (std::size_t at = label.find("&&"); at != std::string_view::npos;
       at = label.find("&&", at + 2)) {
    --shown;
  }
  const std::size_t width = kLabelWidth - 1;
  return std::string(label) + std::string(width > shown ? width - shown : 0, ' ') + ":";
}

}  // namespace

platform::WindowTemplate WhatIfListWindow(platform::MemoryQueue& rows) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "What If";
  t.texts = {
      {1, 1, ListRule("┬")},
      {2, 3, "#"},
      {2, 7, "Year"},
      {2, 12, "Mon"},
      {2, 16, "S&&P 500"},
      {2, 24, "Prime"},
      {2, 31, "Tbill"},
      {2, 38, "Tbond"},
      {2, 45, "S&&PDiv"},
      {2, 52, "S&&PP/E"},
      {2, 60, "Gold"},
      {2, 67, "CPI"},
      {2, 74, "Unemp"},
      {3, 1, ListRule("┼")},
      {16, 1, ListRule("┴")},
      {17, 68, "▲"},
      {17, 75, "▲"},
      {18, 3, "WHAT-IF-DATA  Enter as many values as"},
      {18, 51, "These two columns LAG current"},
      {19, 3, "you wish."},
      {19, 51, "month by 2 months."},
  };
  for (int column : kColumnJoints) t.texts.push_back({2, column, "│"});
  t.fields = {
      list_field(WhatIfListField::kList, 4, 2, 12, static_cast<int>(kWhatIfRowWidth), rows),
      button_field(WhatIfListField::kAddRecord, 23, 6, "  &Add Record |", alt_key('A')),
      button_field(WhatIfListField::kChange, 23, 24, "  &Change  |", alt_key('C')),
      button_field(WhatIfListField::kExit, 23, 38, " E&xit |", platform::kEscKey),
      button_field(WhatIfListField::kHelp, 23, 48, " &Help  ", alt_key('H')),
      button_field(WhatIfListField::kViewForecast, 23, 58, " &View Forecast ", alt_key('V')),
  };
  return t;
}

platform::WindowTemplate WhatIfFormWindow(std::string& action_line, NewestRealMonth& newest) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "What If Data";
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  t.texts.push_back({4, 7, "WHAT-IF-DATA ENTRY"});
  t.texts.push_back({4, 52, "LAST 'REAL' DATA ENTERED"});
  t.fields = {
      display_field(F::kMonth, 6, 37, "s3", Wha.MON),
      display_field(F::kYear, 6, 42, "n4", Wha.YEAR),
      display_field(F::kNumber, 6, 26, "n4", Wha.NUMBER),
      display_field(F::kRealNumber, 6, 52, "n4", newest.number),
      display_field(F::kRealMonth, 6, 59, "s3", newest.name),
      display_field(F::kRealYear, 6, 65, "n_4", newest.year),
      display_field(F::kActionLine, 2, 26, "s30", action_line),
      // Enter presses Ok from any field (Tab moves between the entries).
      button_field(F::kOk, 23, 23, "  &Ok  |", platform::kEnterKey),
      button_field(F::kCancel, 23, 37, " &Cancel ", alt_key('C')),
      button_field(F::kHelp, 23, 51, " &Help  ", alt_key('H')),
  };
  // Each indicator's line: its label, its entry in Wha and the newest real
  // value in LastRealData, both in the indicator's entry picture (the S&P
  // 500 and gold in eight columns, for their field's whole range).
  for (const WhatIfFormLine& line : kWhatIfFormLines) {
    const MonthlyIndicator& indicator = kMonthlyIndicators[line.indicator];
    const char* picture = indicator.entry_picture;
    t.texts.push_back({line.row, kLabelColumn, LabelText(line.label)});
    t.fields.push_back(entry_field(line.entry, line.row, ColumnEndingAt(kEntryEnd, picture),
                                   picture, indicator.field.var(Wha)));
    t.fields.push_back(display_field(line.real, line.row, ColumnEndingAt(kRealValueEnd, picture),
                                     picture, LastRealData[indicator.id]));
  }
  return t;
}

}  // namespace drav
