// The actual-data steps of PrepareGraphData: the newest 72 months into
// ActualData, their extremes, and the 12-month inflation rate.
#pragma once

#include "charts/chart_globals.h"
#include "charts/graph_data_window.h"
#include "forecast/model_history.h"

namespace drav {

// "Loading Data": column i of rows 1..9 := the (73 - i)-th record from the
// end of `history`; a column without a record stays 0. One counted step of
// 80 per column, shown. Returns the number of columns filled (72 when the
// history holds that many). Leaves the bar blank, shown.
int LoadActualData(const MonthlyHistory& history, GraphDataProgress& progress);

// Columns 99 (maximum) and 100 (minimum) of `row` over columns first..last.
void StoreRowExtremes(ChartRow& row, int first, int last);

// "Sorting": the extremes of rows 1..7 over columns 12..72 and of CPI and
// unemployment over 12..70 (their two newest months are not entered yet).
void FindActualExtremes(GraphDataProgress& progress);

// "Computing": InflationRate[k] := the percentage change of the CPI from
// column k + 2 to column k + 14, for k = 1..56, and its extremes in
// elements 99 and 100.
void ComputeInflationRates(GraphDataProgress& progress);

}  // namespace drav
