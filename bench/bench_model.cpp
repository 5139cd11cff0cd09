// One full model run for the newest month of the shipped data: the window
// load, the fifteen predictors and the analysis with the whole allocation
// search at the default maxima.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "forecast/forecast_analysis.h"
#include "forecast/model_run.h"
#include "frame/records.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped DRAVDATA.DAT in a temporary folder, made the
// current directory while it lives.
class ShippedDataCopy {
 public:
  ShippedDataCopy() {
    const fs::path shipped = fs::path(DRAV_BINARY_DIR) / "share" / "DRAVDATA.DAT";
    folder_ = fs::temp_directory_path() / "drav-bench-model";
    std::error_code ec;
    fs::remove_all(folder_, ec);
    fs::create_directories(folder_);
    ok_ = fs::copy_file(shipped, folder_ / "DRAVDATA.DAT", ec);
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  ~ShippedDataCopy() {
    drav::DravData.close();
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(folder_, ec);
  }
  bool ok() const { return ok_; }

 private:
  fs::path folder_, previous_;
  bool ok_ = false;
};

// The newest month: the last record in file order.
int16_t NewestMonth() {
  drav::DravData.set_file();
  drav::DravData.previous();
  return static_cast<int16_t>(drav::Dra.NUMBER);
}

void BM_FullModelRun(benchmark::State& state) {
  ShippedDataCopy data;
  if (!data.ok() || drav::DravData.open() != 0) {
    state.SkipWithError("shipped DRAVDATA.DAT not built");
    return;
  }
  drav::ForecastSource = drav::kSourceCurrent;
  const int16_t month = NewestMonth();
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

void BM_AllocationSearchDefaultMaxima(benchmark::State& state) {
  const drav::AssetValues returns = {10, 8, 9, 5, 4};
  const drav::AssetValues risk = {7.5, 6.3, 14.6, 0.96, 18.6};
  for (auto _ : state) {
    benchmark::DoNotOptimize(drav::SearchAllocations(returns, risk, {10, 100, 100, 50}));
  }
}
BENCHMARK(BM_AllocationSearchDefaultMaxima)->Unit(benchmark::kMicrosecond);

}  // namespace
