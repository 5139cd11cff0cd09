// DrawTimeChart: one series against time as characters on the whole
// screen, 60 months across and 21 value rows down, from the prepared chart
// arrays (chart_globals.h) and the chart selection.
//
// GraphSeries 1 to 9 charts that ActualData row, in columns 8 to 67 the
// window months 13 to 72 (CPI and unemployment, not yet entered for the two
// newest months, 11 to 70). Inflation (GraphSeries2 1) is charted when
// GraphLegendOn is 1, its 56 rates in columns 12 to 67. For the S&P 500,
// T-bill, T-bond, gold and inflation a GraphHorizon of 3, 6 or 12 draws the
// forecast chart: "#" for the actual value of each month, then "+" for the
// value forecast h months before it, or "2" where both fall on one row;
// past the newest month only the forecast is drawn, as "+". The chart's
// range then covers both, and the combined extremes are written back into
// the series' cells 99 and 100, where they stay until the next
// preparation.
#pragma once

#include "charts/time_chart_window.h"
#include "platform/window.h"

namespace drav {

// The chart until Exit (or Esc); every other completed turn draws it again
// in place.
void DrawTimeChart();

// The axis dates of the chart selection from DRAVDATA (opened): the end is
// the newest month plus GraphHorizon (0, 3, 6 or 12; another horizon leaves
// the end as it was), for CPI and unemployment the month of the third
// record from the end whatever the horizon; the start is 60 months before
// it, the middle 30. Fills the dates and the six date fields. A failed read
// is reported in the error box and changes nothing.
void ComputeChartDates(TimeChartFigures& figures);

// One drawing turn in the open `window` of TimeChartWindow(figures): the
// dates, the marks of the chosen series, then the labels and the title
// (drawn over any mark in their places; a mark on the axes stays) and, when
// GraphLegendOn is 1, the legend on row 25. With no series chosen the
// labels keep their values.
void DrawTimeChartTurn(TimeChartFigures& figures, platform::Window& window);

}  // namespace drav
