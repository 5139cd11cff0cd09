// OneVersusAnotherWindow: the whole screen on which
// DrawOneVersusAnotherChart marks one series against another, with the
// values its fields show.
#pragma once

#include <optional>

#include "charts/chart_labels.h"
#include "forecast/model_array.h"
#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the scatter chart, by number.
struct OneVersusAnotherField {
  enum Id : int {
    kYMinimum = 1,   // Y labels (n7.2) in column 3: row 22
    kYMaximum,       // row 2
    kYMiddle,        // row 12
    kYUpperQuarter,  // row 7
    kYLowerQuarter,  // row 17
    kXTitle,         // s60, row 25 from column 10
    kXMinimum,       // X labels (n7.2) on row 24: column 7
    kXLowerQuarter,  // 22
    kXMiddle,        // 37
    kXUpperQuarter,  // 52
    kXMaximum,       // 66
    kYTitle,         // s60, row 1 from column 10
    kExit,           // " E&xit |", Esc
  };
};

inline constexpr int kScatterPoints = 60;

// What the scatter's fields show and where its points go, kept for the
// chart's whole run: the column and the row of point i (nullopt: off any
// screen).
struct OneVersusAnotherFigures {
  OneVersusAnotherFigures();

  AxisLabels x_labels, y_labels;
  platform::FixedString<60> x_title, y_title;
  OneBasedArray<std::optional<int>, kScatterPoints> columns, rows;
};

// 25 x 80 at the top left, no help topic: the X axis (60 dots on row 22
// from column 10, ticks on row 23), the Y axis (dots in column 10 of rows 2
// to 21) and the fields.
platform::WindowTemplate OneVersusAnotherWindow(OneVersusAnotherFigures& figures);

}  // namespace drav
