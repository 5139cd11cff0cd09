// DrawOneVersusAnotherChart: one series against another as a scatter of "*"
// on the whole screen, the X series (code GraphSeries) across 61 columns,
// the Y series (code GraphSeries2) down 21 rows, one mark per month.
//
// Codes: 1 S&P 500, 2 T-bill, 3 T-bond, 4 inflation, 5 gold, 6 prime rate,
// 7 dividend %, 8 P/E ratio, 9 CPI, 0 unemployment. Point i pairs the i-th
// value of each series as charted: window months 13 to 72, for CPI and
// unemployment 11 to 70 (their two newest months are not entered yet), for
// inflation its rates 1 to 56; so series are paired by position, not by
// month. With inflation on either axis there are 56 points, else 60.
#pragma once

#include "charts/scatter_chart_window.h"
#include "platform/window.h"

namespace drav {

// The chart until Exit (or Esc); every other completed turn draws it again
// in place.
void DrawOneVersusAnotherChart();

// One drawing turn in the open `window` of OneVersusAnotherWindow(figures):
// each axis's labels, title and point positions from its code (a code
// outside 0 to 9 leaves that axis as it was), all fields displayed, then
// the marks over them.
void DrawOneVersusAnotherTurn(OneVersusAnotherFigures& figures, platform::Window& window);

}  // namespace drav
