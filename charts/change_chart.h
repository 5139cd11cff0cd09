// DrawChangeCompareChart: for one forecast quantity and horizon, each
// month's actual percentage change (down) against the change the model
// predicted for it (across) as a scatter of "*" on the whole screen, with
// the axes labelled by the largest changes, a caption and the correlation
// of the two. It reads the changes and their scaling as graph preparation
// left them (mode 2) and the chart selection: GraphHorizon 3, 6 or 12, and
// GraphSeries 1 (S&P 500), 3 (T-bill), 4 (T-bond), 7 (gold) or GraphSeries2
// 1 (inflation). Each selection that holds is drawn, the later over the
// earlier; with none only the empty frame shows.
#pragma once

#include "charts/change_chart_window.h"
#include "platform/window.h"

namespace drav {

// The chart until Exit (or Esc); every other completed turn draws it again
// in place.
void DrawChangeCompareChart();

// One drawing turn in the open `window` of ChangeChartWindow(figures): the
// marks of each selection that holds with its labels, caption and
// correlation line, then all fields displayed over the marks (a mark on the
// axes stays).
void DrawChangeCompareTurn(ChangeChartFigures& figures, platform::Window& window);

}  // namespace drav
