/*
 * Runs the model for the months of the window and keeps its fifteen forecasts per month as one
 * column of PredictedData. A column is stored whole or left at 0, and the months that failed go
 * back to the caller. FindForecastExtremes reads the finished rows, so it has to follow
 * PredictWindowMonths.
 */
#include "charts/graph_forecasts.h"

#include "charts/graph_actual_data.h"
#include "forecast/model_run.h"

namespace drav {

namespace {

inline constexpr int kFirstExtremeColumn = 12;
inline constexpr int kLastInflationExtremeColumn = 58;

// The ForecastResults slot of a PredictedData row: slots run quantity first
// (S&P 500 at 3, 6, 12 months, then T-bill ...), rows horizon first.
int ResultSlot(int row) {
  // Row 7 gives horizon 6 / 5 + 1 = 2 and quantity 2, so slot 3 x 1 + 2 = 5, the T-bill at 6
  // months.
  const int horizon = (row - 1) / kForecastQuantities + 1;
  return kForecastHorizons * (RowQuantity(row) - 1) + horizon;
}

void ClearForecastColumn(int column) {
  for (int r = 1; r <= kForecastRows; ++r) PredictedData[r][column].clear();
}

}  // namespace

bool StoreForecastColumn(int column, const OneBasedArray<double, 15>& results) {
  for (int r = 1; r <= kForecastRows; ++r) {
    if (PredictedData[r][column].store(results[ResultSlot(r)]) != platform::StoreStatus::kOk) {
      // The rows before r are already stored, so the whole column is cleared rather than left with
      // part of its forecasts.
      ClearForecastColumn(column);
      return false;
    }
  }
  return true;
}

std::vector<int32_t> PredictWindowMonths(const MonthlyHistory& history,
                                         GraphDataProgress& progress) {
  std::vector<int32_t> failed;
  const int32_t newest = history.NewestMonth();
  progress.SetMessage("Predicting");
  ForecastSource = kSourceCurrent;
  for (int i = 1; i <= kGraphMonths; ++i) {
    const int32_t month = newest - kGraphMonths + i;
    // The order of the tests matters: no model runs for a month below 1, and ForecastResults is
    // read only after a run that succeeded. With 50 as the newest month, the first run comes at i
    // = 23.
    const bool stored = month >= 1 && RunForecastModel(month, history).ok() &&
                        StoreForecastColumn(i, ForecastResults);
    progress.SetCountedBar(i, kGraphMonths);
    progress.Show();
    if (month >= 1 && !stored) failed.push_back(month);
  }
  progress.SetMessage("");
  progress.BlankBar();
  progress.Show();
  progress.SetMessage("Final Sort");
  progress.Show();
  return failed;
}

void FindForecastExtremes(GraphDataProgress& progress) {
  for (int r = 1; r <= kForecastRows; ++r) {
    progress.SetCountedBar(r, kForecastRows);
    progress.Show();
    const bool inflation = RowQuantity(r) == ForecastQuantity::kInflation;
    StoreRowExtremes(PredictedData[r], kFirstExtremeColumn,
                     inflation ? kLastInflationExtremeColumn : kGraphMonths);
  }
}

}  // namespace drav
