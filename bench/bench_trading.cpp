// The whole trading-history back-test over the shipped data.
#include <benchmark/benchmark.h>

#include "bench/shipped_data_copy.h"
#include "forecast/trading_history_backtest.h"

namespace {

// Times ComputeTradingHistory on a temporary copy of the data file; the copy is made and opened
// before the loop, so neither step is timed.
void BM_TradingHistoryBackTest(benchmark::State& state) {
  drav_bench::ShippedDataCopy data("trading");
  if (!data.ok()) {
    state.SkipWithError("shipped DRAVDATA.DAT not built");
    return;
  }
  for (auto _ : state) {
    const drav::TradingHistoryResult result = drav::ComputeTradingHistory();
    // A stopped run is reported as an error in place of a time.
    if (result.stop) {
      state.SkipWithError("back-test stopped on the shipped data");
      return;
    }
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_TradingHistoryBackTest)->Unit(benchmark::kMillisecond);

}  // namespace
