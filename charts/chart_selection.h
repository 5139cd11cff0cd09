// The four chart-selection screens of the Graphics menu (items 1 to 4).
//
// Each screen prepares the chart arrays once, PrepareGraphData in its mode,
// before its window opens, and then draws its chart from them as often as
// wanted. Plot first sets every chart-selection global the chart reads from
// the options the screen shows, so a chart never draws what another screen
// left. Plot acts when its button receives the focus (Tab onto it, Alt+P, a
// click) and when it is pressed while it has the focus. Cancel (or Esc)
// leaves the screen; the options are kept for the next visit, and an option
// group never completed shows its first option.
//
// A data file too short for the chart (72 months, 134 for the forecast
// charts), or forecasts that could not be made, give a warning and no
// screen.
#pragma once

namespace drav {

// "1. Data vs. Time": one of the nine stored series against time
// (DrawTimeChart, actual values).
void SelectActualDataGraph();

// "2. Actual vs. Predicted": the predicted against the actual changes of
// one forecast series at one horizon (DrawChangeCompareChart).
void SelectChangeCompareGraph();

// "3. Predicted, Actual vs. Time": a forecast series and its forecasts at
// one horizon against time, with the legend (DrawTimeChart).
void SelectPredictedActualGraph();

// "4. One Variable vs. Another": one series against another
// (DrawOneVersusAnotherChart).
void SelectOneVersusAnotherGraph();

}  // namespace drav
