// ChangeChartWindow: the whole screen on which DrawChangeCompareChart marks
// the actual against the predicted percentage changes, with the values its
// fields show.
#pragma once

#include "charts/chart_labels.h"
#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the change chart, by number.
struct ChangeChartField {
  enum Id : int {
    kCorrelation = 1,  // "Correlation = ..." (s35), row 1 from column 23
    kCaption,          // the series and horizon (s35), row 24 from column 23
    kExit,             // " E&xit |", Esc
    kTop,              // labels: the actual change at row 2 (n6.2)
    kBottom,           // at row 22 (n-7.2)
    kLeft,             // the predicted change at column 15 (n-7.2)
    kRight,            // at column 65 (n6.2)
  };
};

// What the change chart's fields show.
struct ChangeChartFigures {
  ChangeChartFigures();

  platform::FixedString<35> correlation, caption;
  ChartLabel top{}, bottom{}, left{}, right{};
};

// 25 x 80 at the top left, no help topic: the dotted axes crossing at row
// 12, column 40, "Actual" down the left edge, "Predicted" under the right
// end of the horizontal axis, the explanation on row 25 and the fields.
platform::WindowTemplate ChangeChartWindow(ChangeChartFigures& figures);

}  // namespace drav
