// The percentage changes and correlations of the change chart: for each of
// the 15 forecasts, the actual change over its horizon and the change it
// predicted, both measured from the actual value at the forecast's column,
// and how well the two agree.
#pragma once

#include "charts/chart_globals.h"
#include "charts/graph_data_window.h"
#include "platform/real.h"

namespace drav {

// to / from x 100 - 100 in real arithmetic, stored as a double; 0 when
// `from` is 0 or the result is not finite (no fault is raised).
double PercentChange(platform::Real to, platform::Real from);

// The Pearson correlation of predicted[1..n] with actual[1..n], from the
// sums of A, P, A x P, A^2 and P^2 kept as doubles. 0 when either series
// does not vary (its root would be of 0, or by rounding of a number near 0),
// when rounding leaves a spread at or below 0, or when a value is not
// finite.
double ChangeCorrelationOf(const ChangeRow& actual, const ChangeRow& predicted, int n);

// For h = 3, 6 and 12 ("% 3mo Change", ...): the changes of the four level
// rows from ActualData and PredictedData, one counted bar step per column,
// and of the inflation row from InflationRate, without bar steps; the
// predicted inflation change divides the forecast made at column j by
// InflationRate[j], the rate that ends at column j + 14. Then
// "Correlation": ChangeCorrelation of every row (the bar at 15 cells before
// rows 1 to 3, 30 before row 6, 45 before row 11).
void ComputeChangesAndCorrelations(GraphDataProgress& progress);

}  // namespace drav
