// One full model run for the newest month of the shipped data: the window
// load, the fifteen predictors and the analysis with the whole allocation
// search at the default maxima.
#include <benchmark/benchmark.h>

#include "bench/shipped_data_copy.h"
#include "forecast/forecast_analysis.h"
#include "forecast/model_run.h"
#include "forecast/model_window.h"
#include "forecast/trading_history_backtest.h"

namespace {

void BM_FullModelRun(benchmark::State& state) {
  drav_bench::ShippedDataCopy data("model");
  if (!data.ok()) {
    state.SkipWithError("shipped DRAVDATA.DAT not built");
    return;
  }
  drav::ForecastSource = drav::kSourceCurrent;
  const auto month = static_cast<int16_t>(drav::NewestStoredMonth());
  for (auto _ : state) {
    const drav::ModelRun run = drav::RunForecastModel(month);
    drav::ForecastFigures figures;
    const platform::FpFaults faults = drav::AnalyseForecast(figures, {10, 100, 100, 50});
    if (!run.ok() || faults.any()) {
      state.SkipWithError("model run failed on the shipped data");
      return;
    }
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(BM_FullModelRun)->Unit(benchmark::kMicrosecond);

// The window load alone, for the share of the file reads.
void BM_ModelWindowLoad(benchmark::State& state) {
  drav_bench::ShippedDataCopy data("model-load");
  if (!data.ok()) {
    state.SkipWithError("shipped DRAVDATA.DAT not built");
    return;
  }
  drav::ForecastSource = drav::kSourceCurrent;
  const auto month = static_cast<int16_t>(drav::NewestStoredMonth());
  for (auto _ : state) benchmark::DoNotOptimize(drav::LoadForecastData(month));
}
BENCHMARK(BM_ModelWindowLoad)->Unit(benchmark::kMicrosecond);

void BM_AllocationSearchDefaultMaxima(benchmark::State& state) {
  const drav::AssetValues returns = {10, 8, 9, 5, 4};
  const drav::AssetValues risk = {7.5, 6.3, 14.6, 0.96, 18.6};
  for (auto _ : state) {
    benchmark::DoNotOptimize(drav::SearchAllocations(returns, risk, {10, 100, 100, 50}));
  }
}
BENCHMARK(BM_AllocationSearchDefaultMaxima)->Unit(benchmark::kMicrosecond);

}  // namespace
