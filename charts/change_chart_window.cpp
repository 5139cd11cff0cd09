/*
 * Builds the fixed layout of the change chart: dotted axes, legends and the fields bound to the
 * caller's figures.
 */
#include "charts/change_chart_window.h"

namespace drav {

using platform::display_field;

// The window is displayed once before the first drawing turn, so the texts must already be blank.
ChangeChartFigures::ChangeChartFigures() {
  correlation.clear();
  caption.clear();
}

platform::WindowTemplate ChangeChartWindow(ChangeChartFigures& f) {
  using F = ChangeChartField;
  platform::WindowTemplate t;
  t.rows = platform::kScreenRows;
  t.columns = platform::kScreenColumns;
  t.row = 1;
  t.column = 1;
  // The 51 dots after "% " run from column 15 to 65, with column 40 in their middle.
  t.texts = {{2, 43, "%"},
             {23, 43, "%"},
             {12, 13, "% " + std::string(51, '.')},
             {12, 73, "%"},
             {13, 68, "Predicted"},
             {25, 11, "Showing % of Change,"},
             {25, 32, "Predicted on X axis"},
             {25, 51, ","},
             {25, 53, "Actual on Y axis"},
             {25, 69, "."}};
  const char* actual = "Actual";
  for (int k = 0; k < 6; ++k) t.texts.push_back({3 + k, 1, std::string(1, actual[k])});
  for (int row = 3; row <= 22; ++row) {
    // Row 12 already has its dot at column 40 from the horizontal axis.
    if (row != 12) t.texts.push_back({row, 40, "."});
  }
  t.fields = {
      display_field(F::kCorrelation, 1, 23, "s35", f.correlation),
      display_field(F::kCaption, 24, 23, "s35", f.caption),
      platform::button_field(F::kExit, 24, 73, " E&xit |", platform::kEscKey),
      LabelField(F::kTop, 2, 37, 6, f.top),
      LabelField(F::kBottom, 23, 36, 7, f.bottom),
      LabelField(F::kLeft, 12, 6, 7, f.left),
      LabelField(F::kRight, 12, 67, 6, f.right),
  };
  return t;
}

}  // namespace drav
