/*
 * Builds the window templates of the four chart-selection screens as data: boxes, texts and
 * numbered fields, with no drawing or key handling. The two forecast screens share one layout,
 * shifted sideways by column offsets, and their own functions complete it with width, help topic,
 * title and buttons. The choice strings come in by reference and go on to the option groups. Field
 * numbers come from the header's enums, which the order of the buttons has to match.
 */
#include "charts/chart_selection_windows.h"

#include <string>
#include <string_view>
#include <vector>

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::radio_field;
using platform::RadioOption;
using platform::repeat_text;
using platform::WindowTemplate;

namespace {

constexpr uint8_t kShadowAttr = 0x18;  // dark grey on the windows' blue
constexpr uint8_t kDropShadowAttr = 0x08;
constexpr auto kDouble = platform::ScreenBuffer::FrameLines::kDouble;

// A shadow of `glyph` right of the box from its second row down and under
// it from its second column on.
void AddShadow(WindowTemplate& t, const platform::WindowBox& box, std::string_view glyph,
               uint8_t attr = kShadowAttr) {
  // The loop runs one row past the box and so fills the corner too, which lets the strip below
  // stop at column right. A box over rows 4 to 6 and columns 21 to 50 gets rows 5 to 7 of column
  // 51, then 29 glyphs in row 7, columns 22 to 50.
  for (int row = box.top + 1; row <= box.bottom + 1; ++row) {
    t.texts.push_back({row, box.right + 1, std::string(glyph), attr});
  }
  t.texts.push_back({box.bottom + 1, box.left + 1, repeat_text(glyph, box.right - box.left), attr});
}

void AddBox(WindowTemplate& t, const platform::WindowBox& box, std::string_view shadow) {
  t.boxes.push_back(box);
  AddShadow(t, box, shadow);
}

// One option a row from `row` down, each valued by its first character.
std::vector<RadioOption> OptionColumn(int row, int column, const std::vector<std::string>& texts) {
  std::vector<RadioOption> options;
  // The value is a single character, so the texts of one column must differ in their first
  // character. A tenth entry therefore has to be numbered 0, since 10 would give the value 1
  // again.
  for (const std::string& text : texts) options.push_back({row++, column, text, text.substr(0, 1)});
  return options;
}

void AddButtons(WindowTemplate& t, int plot, int row, int first_column, int step) {
  // Plot, Cancel and Help take three consecutive numbers from `plot`, so an enum used here must
  // keep kPlot, kCancel and kHelp in this order without a gap.
  t.fields.push_back(button_field(plot, row, first_column, " &Plot  |", alt_key('P')));
  t.fields.push_back(
      button_field(plot + 1, row, first_column + step, " &Cancel |", platform::kEscKey));
  t.fields.push_back(
      button_field(plot + 2, row, first_column + 2 * step, " &Help |", alt_key('H')));
}

// The two forecast screens: the layout of "Predicted, Actual vs. Time", its
// prompts and type group `type_shift` columns to the right, its series
// group `series_shift`.
WindowTemplate ForecastGraphWindow(platform::FixedString<2>& type, platform::FixedString<1>& series,
                                   int type_shift, int series_shift) {
  using F = ForecastGraphField;
  WindowTemplate t;
  t.rows = 24;
  // This assignment replaces the whole list, so it has to stand before the AddBox calls, which
  // append the shadow texts.
  t.texts = {
      {3, 3 + type_shift, "Select the type of forecast to use, 3 months, 6 months or 12 months."},
      {9, 16 + type_shift, "Select the Variable you wish to Graph."},
  };
  AddBox(t, {4, 21 + type_shift, 6, 50 + type_shift, 0, kDouble}, "█");
  AddBox(t, {11, 24 + series_shift, 17, 43 + series_shift, 0, kDouble}, "█");
  // The values are written out because OptionColumn would cut 12 down to 1; 12 needs the two
  // characters that `type` holds.
  t.fields.push_back(radio_field(F::kType, type,
                                 {{5, 24 + type_shift, "3", "3"},
                                  {5, 33 + type_shift, "6", "6"},
                                  {5, 42 + type_shift, "12", "12"}}));
  t.fields.push_back(radio_field(F::kSeries, series,
                                 OptionColumn(12, 26 + series_shift,
                                              {"1. S&P 500  ", "2. Tbill    ", "3. Tbond    ",
                                               "4. Inflation", "5. Gold     "})));
  return t;
}

}  // namespace

WindowTemplate ActualDataGraphWindow(platform::FixedString<1>& series) {
  using F = ActualDataGraphField;
  WindowTemplate t;
  // The frame ends at row 22 and column 50; the extra row and column hold its shadow.
  t.rows = 23;
  t.columns = 51;
  t.help_id = "ADT";
  const platform::WindowBox frame{1, 1, 22, 50, 0, kDouble};
  t.boxes.push_back(frame);
  AddShadow(t, frame, "█", kDropShadowAttr);
  t.texts.insert(t.texts.end(), {{2, 11, "Actual data plotted against time."},
                                 {3, 8, "Select the Variable you wish to Graph."},
                                 {4, 10, "Five years of data will be"},
                                 {4, 37, "plotted."}});
  AddBox(t, {5, 14, 16, 34}, "░");
  // The digits follow the row order in which LoadActualData fills ActualData, from 1 for the S&P
  // 500 to 9 for unemployment.
  t.fields.push_back(
      radio_field(F::kSeries, series,
                  OptionColumn(7, 17,
                               {"1. S&P 500", "2. Prime", "3. Tbill", "4. Tbond", "5. S&PDiv",
                                "6. S&P PE", "7. Gold", "8. CPI", "9. Unemp"})));
  AddButtons(t, F::kPlot, 20, 8, 15);
  return t;
}

WindowTemplate PredictedActualGraphWindow(platform::FixedString<2>& type,
                                          platform::FixedString<1>& series) {
  WindowTemplate t = ForecastGraphWindow(type, series, 0, 0);
  t.columns = 71;
  t.help_id = "PAVT";
  t.texts.push_back({1, 12, "Predicted and actual data plotted against time."});
  AddButtons(t, ForecastGraphField::kPlot, 22, 17, 15);
  return t;
}

WindowTemplate ChangeCompareGraphWindow(platform::FixedString<2>& type,
                                        platform::FixedString<1>& series) {
  // With these shifts the type box spans columns 24 to 53 and the series box 28 to 47; the width
  // grows by the same 3 columns, from 71 to 74.
  WindowTemplate t = ForecastGraphWindow(type, series, 3, 4);
  t.columns = 74;
  t.help_id = "AVP";
  t.texts.push_back(
      {1, 3, "Percentage of change of actual against percentage of change predicted."});
  AddButtons(t, ForecastGraphField::kPlot, 22, 19, 16);
  return t;
}

WindowTemplate OneVersusAnotherGraphWindow(platform::FixedString<1>& x,
                                           platform::FixedString<1>& y) {
  using F = OneVersusAnotherGraphField;
  WindowTemplate t;
  t.rows = 23;
  t.columns = 73;
  t.help_id = "OVA";
  AddBox(t, {3, 7, 17, 33}, "░");
  AddBox(t, {3, 42, 17, 68}, "░");
  t.texts.insert(t.texts.end(), {{2, 12, "This routine will plot one variable against another."},
                                 {4, 9, "Select the variable for"},
                                 {4, 44, "Select the variable for"},
                                 {5, 9, "the 'X' axis."},
                                 {5, 44, "the 'Y' axis."},
                                 {6, 9, "◄" + repeat_text("─", 21) + "►"},
                                 {6, 63, "↑"},
                                 {16, 63, "↓"}});
  for (int row = 7; row <= 15; ++row) t.texts.push_back({row, 63, "│"});
  // The numbering differs from the actual-data window: prime is 6 here and 2 there, so a digit has
  // a meaning only together with its screen. Both axes share this list, so one series can be
  // picked for both.
  const std::vector<std::string> series = {"1. S&P500", "2. Tbill", "3. Tbond",  "4. Inflation",
                                           "5. Gold",   "6. Prime", "7. S&PDiv", "8. S&P P/E",
                                           "9. CPI",    "0. Unemp"};
  t.fields.push_back(radio_field(F::kSeriesX, x, OptionColumn(7, 10, series)));
  t.fields.push_back(radio_field(F::kSeriesY, y, OptionColumn(7, 46, series)));
  AddButtons(t, F::kPlot, 21, 19, 15);
  return t;
}

}  // namespace drav
