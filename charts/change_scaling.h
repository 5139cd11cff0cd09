// ScaleChangeGraphs: the last step of the change chart's preparation. For
// each of the 15 change rows it keeps the largest and smallest actual and
// predicted change, the whole-number size of the larger magnitude, and the
// factor that puts a change of that size 10 rows (actual) or 25 columns
// (predicted) from the chart's zero line.
#pragma once

#include <cstdint>

#include "charts/chart_globals.h"
#include "charts/graph_data_window.h"
#include "platform/decimal.h"

namespace drav {

// What one series of changes scales to.
struct ChangeSeriesScale {
  platform::Decimal<9, 2> largest{};
  platform::Decimal<9, 2> smallest{};
  int16_t max = 1;   // the larger magnitude, truncated; 0 counts as 1, past 32767 as 32767
  double scale = 0;  // reach / max, rounded toward zero
};

// The scale of values[1..n], each first stored as DECIMAL(9,2) (halves up; a
// magnitude the field cannot hold as its largest value of that sign).
// `reach` is 10 for the actual changes, 25 for the predicted ones.
ChangeSeriesScale ScaleChangeSeries(const ChangeRow& values, int n, int reach);

// "Scaling Graph": ActualChangeExtremes, PredictedChangeExtremes, the
// maxima and the scales of all 15 rows from ActualChange and
// PredictedChange; the bar goes 3, 6 ... to 48 of its 50 cells.
void ScaleChangeGraphs(GraphDataProgress& progress);

}  // namespace drav
