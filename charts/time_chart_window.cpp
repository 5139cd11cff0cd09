/*
 * Describes the time chart's screen as fixed texts for the axes and fields tied to the figures
 * that each turn fills. The value labels stand 5 rows apart, at the quarters of the 20-row scale
 * that the marks use, so the two must change together.
 */
#include "charts/time_chart_window.h"

namespace drav {

using platform::display_field;

TimeChartFigures::TimeChartFigures() {
  title.clear();
  start_month.clear();
  middle_month.clear();
  end_month.clear();
}

platform::WindowTemplate TimeChartWindow(TimeChartFigures& f) {
  using F = TimeChartField;
  platform::WindowTemplate t;
  t.rows = platform::kScreenRows;
  t.columns = platform::kScreenColumns;
  t.row = 1;
  t.column = 1;
  // Month i stands in column 7 + i, so the ticks in columns 8, 38 and 67 mark months 1, 31 and 60.
  t.texts = {{22, 8, std::string(60, '.')}, {23, 8, "|"}, {23, 38, "|"}, {23, 67, "|"}};
  // Stops at row 21 because the first dot of row 22 already forms the corner.
  for (int row = 2; row <= 21; ++row) t.texts.push_back({row, 8, "."});
  t.fields = {
      LabelField(F::kMinimum, 22, 1, 7, f.labels.minimum),
      LabelField(F::kMaximum, 2, 1, 7, f.labels.maximum),
      LabelField(F::kMiddle, 12, 1, 7, f.labels.middle),
      LabelField(F::kUpperQuarter, 7, 1, 7, f.labels.upper_quarter),
      LabelField(F::kLowerQuarter, 17, 1, 7, f.labels.lower_quarter),
      display_field(F::kMiddleMonth, 24, 34, "s3", f.middle_month),
      display_field(F::kMiddleYear, 24, 38, "n4", f.middle_year),
      display_field(F::kTitle, 1, 7, "s60", f.title),
      display_field(F::kEndMonth, 24, 63, "s3", f.end_month),
      display_field(F::kStartYear, 24, 12, "n4", f.start_year),
      display_field(F::kStartMonth, 24, 8, "s3", f.start_month),
      display_field(F::kEndYear, 24, 67, "n4", f.end_year),
      platform::button_field(F::kExit, 23, 71, " E&xit |", platform::kEscKey),
  };
  return t;
}

}  // namespace drav
