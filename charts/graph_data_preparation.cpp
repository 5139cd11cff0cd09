/*
 * Runs the whole chart preparation under its progress window: it opens the data file, clears the
 * arrays, loads the history and goes through the steps the mode asks for. The steps share the
 * global arrays, so their order matters: actual data first, then inflation, forecasts and changes.
 * Months whose forecasts failed are collected on the way and become a three-line warning once the
 * window is closed.
 */
#include "charts/graph_data_preparation.h"

#include "charts/change_scaling.h"
#include "charts/chart_globals.h"
#include "charts/graph_actual_data.h"
#include "charts/graph_data_window.h"
#include "charts/graph_forecasts.h"
#include "charts/percent_changes.h"
#include "forecast/model_history.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/month_numbering.h"
#include "frame/records.h"
#include "platform/real.h"

namespace drav {

namespace {

inline constexpr std::size_t kWarningWidth = 45;

// Loading skips columns that have no record, so without this they would still hold the values of
// an earlier run.
void ClearChartArrays() {
  ActualData = {};
  PredictedData = {};
  InflationRate = {};
  ActualChange = {};
  PredictedChange = {};
  ChangeCorrelation = {};
}

GraphDataOutcome RunSteps(uint8_t mode, GraphDataProgress& progress) {
  GraphDataOutcome outcome;
  MonthlyHistory history;
  history.Read();
  outcome.months_loaded = LoadActualData(history, progress);
  if (mode != kGraphChanges) FindActualExtremes(progress);
  // Mode 2 needs this step too, because the inflation changes are computed from these rates.
  ComputeInflationRates(progress);
  if (mode != kGraphPredicted && mode != kGraphChanges) return outcome;

  outcome.failed_forecast_months = PredictWindowMonths(history, progress);
  if (mode == kGraphPredicted) FindForecastExtremes(progress);
  progress.BlankBar();
  progress.Show();
  if (mode == kGraphChanges) ComputeChangesAndCorrelations(progress);
  GraphMode = kGraphActual;
  GraphLegendOn.clear();
  // Tests the parameter, a copy made at the call, because GraphMode itself has just been reset.
  if (mode == kGraphChanges) ScaleChangeGraphs(progress);
  return outcome;
}

std::string MonthText(int32_t month) {
  return std::string(MonthName(month)) + " " + std::to_string(MonthYear(month));
}

}  // namespace

GraphDataOutcome PrepareGraphData() {
  // Declared outside the block so that it outlives the window and the fault collector; the warning
  // below comes after both are gone.
  GraphDataOutcome outcome;
  {
    // The steps guard their divisions and the model runs report their
    // faults in the outcome: no fault warning shows over the window.
    platform::FpFaultCollector collector;
    GraphDataProgress progress;
    OpenFileChecked(DravData);
    // No step of an earlier operation shows in the new window.
    ProgressMessage.clear();
    ProgressBar.clear();
    progress.Open();
    ProgressTotal = 80;
    ProgressCount = 0;
    ClearChartArrays();
    DravData.clear();
    outcome = RunSteps(GraphMode, progress);
    progress.Close();
  }
  if (!outcome.failed_forecast_months.empty()) {
    const std::array<std::string, 3> lines = FailedForecastWarning(outcome.failed_forecast_months);
    WarningLines.Set(lines[0], lines[1], lines[2]);
    ShowWarning();
  }
  return outcome;
}

std::array<std::string, 3> FailedForecastWarning(const std::vector<int32_t>& months) {
  std::vector<std::string> runs;
  // Months 5, 6, 7 and 9 give two runs, 5 to 7 and 9 alone; this relies on the ascending order.
  for (std::size_t k = 0; k < months.size();) {
    std::size_t end = k;
    while (end + 1 < months.size() && months[end + 1] == months[end] + 1) ++end;
    runs.push_back(MonthText(months[k]) + (end > k ? "-" + MonthText(months[end]) : ""));
    k = end + 1;
  }
  std::array<std::string, 3> lines;
  const std::size_t count = months.size();
  lines[0] = "No forecast could be made for " + std::to_string(count) +
             (count == 1 ? " month:" : " months:");
  std::size_t k = 0;
  for (std::size_t line = 1; line <= 2; ++line) {
    std::string& text = lines[line];
    for (; k < runs.size(); ++k) {
      const bool last = k + 1 == runs.size();
      const std::string piece = runs[k] + (last ? "" : ",");
      const std::string joined = text.empty() ? piece : text + " " + piece;
      // The last line keeps room for " ..." while more runs follow.
      if (joined.size() > (line == 2 && !last ? kWarningWidth - 4 : kWarningWidth)) break;
      text = joined;
    }
  }
  if (k < runs.size()) lines[2] += " ...";
  return lines;
}

}  // namespace drav
