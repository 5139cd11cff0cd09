/*
 * Describes the scatter screen as fixed texts for the axes and fields tied to the figures that
 * each turn fills. The label places follow the chart's scaling, 20 rows down from row 2 and 60
 * columns across from column 10, so the two must change together.
 */
#include "charts/scatter_chart_window.h"

namespace drav {

using platform::display_field;

OneVersusAnotherFigures::OneVersusAnotherFigures() {
  // A turn with no valid code for an axis does not set its title, so both must start blank.
  x_title.clear();
  y_title.clear();
}

platform::WindowTemplate OneVersusAnotherWindow(OneVersusAnotherFigures& f) {
  using F = OneVersusAnotherField;
  platform::WindowTemplate t;
  t.rows = platform::kScreenRows;
  t.columns = platform::kScreenColumns;
  t.row = 1;
  t.column = 1;
  t.texts = {{22, 10, std::string(60, '.')}};
  // Ticks stand 15 columns apart, a quarter of the scale, but the last is under the final dot, 10
  // + 60 - 1 = 69.
  for (int column : {10, 25, 40, 55, 69}) t.texts.push_back({23, column, "|"});
  for (int row = 2; row <= 21; ++row) t.texts.push_back({row, 10, "."});
  t.fields = {
      LabelField(F::kYMinimum, 22, 3, 7, f.y_labels.minimum),
      LabelField(F::kYMaximum, 2, 3, 7, f.y_labels.maximum),
      LabelField(F::kYMiddle, 12, 3, 7, f.y_labels.middle),
      LabelField(F::kYUpperQuarter, 7, 3, 7, f.y_labels.upper_quarter),
      LabelField(F::kYLowerQuarter, 17, 3, 7, f.y_labels.lower_quarter),
      display_field(F::kXTitle, 25, 10, "s60", f.x_title),
      LabelField(F::kXMinimum, 24, 7, 7, f.x_labels.minimum),
      LabelField(F::kXLowerQuarter, 24, 22, 7, f.x_labels.lower_quarter),
      LabelField(F::kXMiddle, 24, 37, 7, f.x_labels.middle),
      LabelField(F::kXUpperQuarter, 24, 52, 7, f.x_labels.upper_quarter),
      LabelField(F::kXMaximum, 24, 66, 7, f.x_labels.maximum),
      display_field(F::kYTitle, 1, 10, "s60", f.y_title),
      platform::button_field(F::kExit, 23, 74, " E&xit |", platform::kEscKey),
  };
  return t;
}

}  // namespace drav
