// The forecast steps of PrepareGraphData (modes 1 and 2): the fifteen model
// forecasts made at each month of the 72-month window, and their extremes.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/chart_globals.h"
#include "charts/graph_data_window.h"
#include "forecast/model_globals.h"
#include "forecast/model_history.h"

namespace drav {

// Column `column` of PredictedData := the forecasts in `results` (slots in
// ForecastResults order), each rounded to two places. When one does not fit
// DECIMAL(7,2) the whole column is left 0 and the result is false.
bool StoreForecastColumn(int column, const OneBasedArray<double, 15>& results);

// "Predicting": ForecastSource := current; for column i = 1..72 the model
// (window and predictors) for base month newest - 72 + i of `history`,
// whichever months the records hold, and its forecasts into column i. One
// counted step of 72 per column, shown. A run that fails (a short window, a
// division by zero, an overflow, an invalid operation) or a forecast that
// does not fit leaves its column 0; the result lists those base months in
// order. Base months below 1 (a history of fewer than 72 months) are no
// months of the file: no model runs for them, their columns stay 0 and they
// are not listed. Ends with message and bar blank, then "Final Sort", shown.
std::vector<int32_t> PredictWindowMonths(const MonthlyHistory& history,
                                         GraphDataProgress& progress);

// "Final Sort": the extremes of each row over columns 12..72, of the
// inflation rows over 12..58; one counted step of 15 per row, shown.
void FindForecastExtremes(GraphDataProgress& progress);

}  // namespace drav
