// Graph-data preparation for the change chart (mode 2) over the shipped
// data: 72 model runs, the changes, the correlations and the scaling, with
// the progress window drawn on a virtual screen.
#include <benchmark/benchmark.h>

#include "bench/shipped_data_copy.h"
#include "charts/chart_globals.h"
#include "charts/graph_data_preparation.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"

namespace {

void BM_PrepareChangeChartData(benchmark::State& state) {
  drav_bench::ShippedDataCopy data("charts");
  if (!data.ok()) {
    state.SkipWithError("shipped DRAVDATA.DAT not built");
    return;
  }
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  for (auto _ : state) {
    drav::GraphMode = drav::kGraphChanges;
    drav::GraphDataOutcome outcome;
    try {
      outcome = drav::PrepareGraphData();
    } catch (const platform::VirtualScreen::ScriptExhausted&) {
      state.SkipWithError("a warning waited for a key");
      return;
    }
    if (outcome.months_loaded != drav::kGraphMonths || !outcome.failed_forecast_months.empty()) {
      state.SkipWithError("the preparation was incomplete on the shipped data");
      return;
    }
    benchmark::DoNotOptimize(drav::ChangeCorrelation);
  }
}
BENCHMARK(BM_PrepareChangeChartData)->Unit(benchmark::kMillisecond);

}  // namespace
