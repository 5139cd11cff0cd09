/*
 * Builds the window templates for the monthly list, the monthly form and the print selection. The
 * templates are bound to storage owned elsewhere: the caller's queue, strings and numbers, the
 * record buffer Dra and the global LastRealData. Field functions read that storage when they are
 * called, so values loaded after a template is built still show. Whatever is passed in must
 * therefore outlive the window.
 */
#include "maintenance/monthly_data_windows.h"

#include <functional>
#include <string>

#include "maintenance/maintenance_globals.h"
#include "platform/picture.h"

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::computed_field;
using platform::display_field;
using platform::entry_field;
using platform::list_field;
using platform::repeat_text;
using F = MonthlyFormField;

// The form's code depends on this order. It steps to the next entry by taking the next table line,
// and it uses the index from FirstZeroMarketValue, which counts market values in record order,
// directly as an index into kMonthlyFormLines. A reordered table would send the focus to the wrong
// field, so it stops the build instead.
static_assert(
    [] {
      for (std::size_t i = 0; i < kMonthlyFormLines.size(); ++i) {
        const MonthlyFormLine& line = kMonthlyFormLines[i];
        if (line.entry != F::kSp500 + static_cast<int>(i)) return false;  // fields 4..12
        const bool market_value = kMonthlyIndicators[line.indicator].market_value();
        if (market_value != (i < kMarketValueCount)) return false;
        // Market lines may not step back in indicator order; the lines after them, CPI and
        // unemployment, are exempt from this check.
        if (i > 0 && market_value && line.indicator < kMonthlyFormLines[i - 1].indicator)
          return false;
      }
      return true;
    }(),
    "the form's entries: fields 4..12, the market values first in record order");

namespace {

// The rule over and under the list's columns, with `joint` where a column
// separator meets it.
std::string ListRule(std::string_view joint) {
  std::string rule;
  for (int column = 1; column <= 80; ++column) {
    // The joints are the blank columns between the row's fields: the number takes 1 to 4, so the
    // first separator stands at 5. They must agree with the separators in the list window's
    // heading texts.
    const bool at_joint = column == 5 || column == 10 || column == 14 || column == 22 ||
                          column == 29 || column == 36 || column == 43 || column == 50 ||
                          column == 57 || column == 65 || column == 72;
    // Whole strings are appended because a box-drawing character takes several bytes in UTF-8; the
    // result spans 80 columns but is longer than 80 bytes.
    rule += at_joint ? std::string(joint) : std::string("─");
  }
  return rule;
}

// A previous value in `width` characters with two places; the picture rule
// gives up places for a value too wide for them (123.45 in 5 shows "123.5").
std::string PreviousValueText(platform::Real value, int width) {
  return platform::format_number(value, "n" + std::to_string(width) + ".2");
}

// A month label of LagLabels, read when it is drawn.
std::function<std::string()> LabelOf(const std::string_view& label) {
  // Keeps the address of the view, not its present text, so a label replaced when the month is
  // loaded is the one drawn. The argument must be a lasting object: a temporary view would leave
  // the pointer dangling.
  return [view = &label] { return std::string(*view); };
}

// "S & P 500 Close" as a window text, where "&&" shows as "&".
std::string LabelText(std::string_view name) {
  std::string text;
  for (char c : name) {
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}

}  // namespace

platform::WindowTemplate MonthlyDataListWindow(platform::MemoryQueue& rows) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Enter or Update Data";
  // A doubled "&&" takes one column on the screen, so "│S&&PDiv│S&&PP/E│" from column 43 puts its
  // separators at 43, 50 and 57, in line with the rules above and below.
  t.texts = {
      {1, 1, ListRule("┬")},    {2, 2, "#"},
      {2, 5, "│Year│Mon│S&&P"}, {2, 19, "500"},
      {2, 22, "│Prime"},        {2, 29, "│TBill"},
      {2, 36, "│TBond"},        {2, 43, "│S&&PDiv│S&&PP/E│"},
      {2, 60, "Gold"},          {2, 65, "│"},
      {2, 68, "CPI"},           {2, 72, "│"},
      {2, 74, "Unemp"},         {3, 1, ListRule("┼")},
      {21, 1, ListRule("┴")},
  };
  // The list's 17 rows run from row 4 to row 20, just between the rules in rows 3 and 21.
  t.fields = {
      list_field(MonthlyListField::kList, 4, 1, 17, 80, rows),
      button_field(MonthlyListField::kAddData, 22, 9, "  &Add Data |", alt_key('A')),
      button_field(MonthlyListField::kChange, 22, 23, "  &Change  |", alt_key('C')),
      button_field(MonthlyListField::kPrint, 22, 37, "  &Print  |", alt_key('P')),
      button_field(MonthlyListField::kHelp, 22, 50, "  &Help   |", alt_key('H')),
      button_field(MonthlyListField::kExit, 22, 63, "  E&xit  |", platform::kEscKey),
  };
  return t;
}

platform::WindowTemplate MonthlyDataFormWindow(std::string& action_line, MonthlyFormShown& shown) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Add New Data";
  // The heading is used twice: in row 3 over the market values of month X, and in row 15 over the
  // CPI and unemployment of X - 2, whose previous data come from X - 3.
  const char* heading = "ENTERING DATA FOR: Record# Month  Year      Previous Data";
  t.texts = {
      {3, 5, heading},
      {12, 1, repeat_text("▄", 80)},
      {13, 13, "NOTE! CPI AND UNEMPLOYMENT LAG CURRENT DATA BY 2 MONTHS"},
      {15, 5, heading},
  };
  // A reference, not a copy: the fields below bind to the caller's labels, which are filled in
  // when the form loads its months.
  LagLabels& labels = shown.labels;
  t.fields = {
      display_field(F::kWarning1, 20, 16, "S50", shown.warning1),
      display_field(F::kWarning2, 21, 16, "S50", shown.warning2),
      display_field(F::kActionLine, 1, 16, "S50", action_line),
      computed_field(F::kNameX3, 16, 52, "s3", LabelOf(labels.name_x3)),
      display_field(F::kYearX3, 16, 57, "n_4", labels.year_x3),
      computed_field(F::kNameX1, 4, 52, "s3", LabelOf(labels.name_x1)),
      display_field(F::kYearX1, 4, 57, "n_4", labels.year_x1),
      display_field(F::kNumberX2, 16, 24, "n_4", labels.number_x2),
      computed_field(F::kNameX2, 16, 34, "s3", LabelOf(labels.name_x2)),
      display_field(F::kYearX2, 16, 39, "n4", labels.year_x2),
      display_field(F::kNumberX, 4, 24, "n_4", labels.number_x),
      computed_field(F::kNameX, 4, 34, "s3", LabelOf(labels.name_x)),
      display_field(F::kYearX, 4, 39, "n4", labels.year_x),
      button_field(F::kOk, 23, 22, "  &Ok  |", alt_key('O')),
      button_field(F::kCancel, 23, 36, " &Cancel ", alt_key('C')),
      button_field(F::kHelp, 23, 51, "  &Help ", alt_key('H')),
  };
  // Each indicator's line: its label, its entry (X's market value in Dra, or
  // X - 2's CPI or unemployment in LastRealData) and its previous value
  // (X - 1's in LastRealData, or X - 3's).
  for (const MonthlyFormLine& line : kMonthlyFormLines) {
    const MonthlyIndicator& indicator = kMonthlyIndicators[line.indicator];
    const int width = indicator.previous_width;
    const std::string previous_picture = "s" + std::to_string(width);
    t.texts.push_back({line.row, 5, LabelText(indicator.name)});
    if (indicator.market_value()) {
      // The market entry edits the record buffer itself, so what is typed is already in Dra when
      // the form checks and stores the month.
      t.fields.push_back(entry_field(line.entry, line.row, line.column, indicator.entry_picture,
                                     indicator.field.var(Dra)));
      // The id and width are copied into the function because the loop's locals are gone when it
      // runs; LastRealData is global and is read afresh at each call.
      t.fields.push_back(computed_field(line.previous, line.row, line.previous_column,
                                        previous_picture, [id = indicator.id, width] {
                                          return PreviousValueText(LastRealData[id].value(), width);
                                        }));
    } else {
      // Here the entry edits a LastRealData slot instead of Dra, because the value belongs to X -
      // 2. The form carries it into that month's record when it stores, and Dra's own CPI and
      // UNEMP stay untouched by typing.
      t.fields.push_back(entry_field(line.entry, line.row, line.column, indicator.entry_picture,
                                     LastRealData[indicator.id]));
      // The field accessor and width are copied, but the X - 3 record is held by reference, so the
      // function shows the month loaded later and not the zeros it starts with.
      t.fields.push_back(computed_field(line.previous, line.row, line.previous_column,
                                        previous_picture,
                                        [field = indicator.field, &x3 = shown.x3, width] {
                                          return PreviousValueText(field.value(x3), width);
                                        }));
    }
  }
  return t;
}

// The entries write straight into the caller's `low` and `high`; nothing here compares the two, so
// the order of the range is for the caller to check.
platform::WindowTemplate PrintDataSelectionWindow(std::int32_t& low, std::int32_t& high) {
  platform::WindowTemplate t;
  t.rows = 14;
  t.columns = 43;
  platform::add_block_frame(t, platform::BlockFrameTop::kHalfTop);
  t.texts.push_back({3, 7, "SELECT RECORD NUMBERS TO PRINT"});
  t.texts.push_back({6, 7, "Enter LOW record Number :"});
  t.texts.push_back({8, 7, "Enter HIGH record Number:"});
  t.fields = {
      entry_field(PrintSelectionField::kLow, 6, 33, "N_4", low),
      entry_field(PrintSelectionField::kHigh, 8, 33, "N_4", high),
      button_field(PrintSelectionField::kOk, 12, 8, " &Ok  ", alt_key('O')),
      button_field(PrintSelectionField::kCancel, 12, 25, "  &Cancel  ", alt_key('C')),
  };
  return t;
}

}  // namespace drav
