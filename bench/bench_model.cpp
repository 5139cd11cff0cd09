// One full model run: load of the newest month of the shipped data, the
// fifteen predictors and the analysis with the whole allocation search.
#include <benchmark/benchmark.h>

#include "forecast/forecast_analysis.h"

namespace {

void BM_AllocationSearchDefaultMaxima(benchmark::State& state) {
  const drav::AssetValues returns = {10, 8, 9, 5, 4};
  const drav::AssetValues risk = {7.5, 6.3, 14.6, 0.96, 18.6};
  for (auto _ : state) {
    benchmark::DoNotOptimize(drav::SearchAllocations(returns, risk, {10, 100, 100, 50}));
  }
}
BENCHMARK(BM_AllocationSearchDefaultMaxima);

}  // namespace
