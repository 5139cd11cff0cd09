// PrepareGraphData: fills the chart arrays (chart_globals.h) from which the
// charts are drawn, under GraphDataProgressWindow. GraphMode chooses how
// much: 0 the newest 72 months of DRAVDATA with their extremes and the
// inflation rate; 1 also the model's forecasts made at each of those months
// with their extremes; 2 the actual data and the inflation rate without
// extremes, the forecasts, then the percentage changes, correlations and
// change scaling.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace drav {

// What a preparation could fill, for the caller to decide whether to draw.
struct GraphDataOutcome {
  // Window columns that hold a record: 72 unless DRAVDATA holds fewer.
  int months_loaded = 0;
  // Modes 1 and 2: the base months whose forecasts are left 0, ascending.
  std::vector<int32_t> failed_forecast_months;
};

// Clears every chart array of the preparation's steps to 0 (the change
// scaling's results stay until the next mode 2), reads DRAVDATA (opened
// through OpenFileChecked) and runs the steps of GraphMode. Modes 1 and 2
// set ForecastSource to current and end with GraphMode and GraphLegendOn 0;
// mode 0 leaves them. When forecasts could not be made, one warning after
// the window has closed names their months. The DRAVDATA buffer is left
// holding the newest month. Reads no keys.
GraphDataOutcome PrepareGraphData();

// The three warning lines naming `months` (ascending, not empty), runs of
// consecutive months as "Jan 1990-Mar 1990"; what does not fit ends in "...".
std::array<std::string, 3> FailedForecastWarning(const std::vector<int32_t>& months);

}  // namespace drav
