// Decimal stores and reads and picture formatting, the conversions that every
// record, list row and report line goes through.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/decimal.h"
#include "platform/decimal_exact.h"
#include "platform/picture.h"

namespace {

using platform::Real;

// Gives the same 1000 values on each call, 79.19 apart: 0, 79.19, 158.38 and so on up to 79110.81.
// The largest product, 999 * 7919 = 7911081, is below the modulus, so nothing wraps, and every
// value fits the seven digits of Decimal<7, 2>.
std::vector<Real> sample_values() {
  std::vector<Real> values;
  for (int i = 0; i < 1000; ++i) values.push_back(static_cast<Real>(i * 7919 % 9999991) / 100);
  return values;
}

void BM_DecimalStore(benchmark::State& state) {
  const std::vector<Real> values = sample_values();
  platform::Decimal<7, 2> d{};
  for (auto _ : state) {
    for (const Real v : values) benchmark::DoNotOptimize(d.store(v));
  }
  // One iteration covers the whole sample, so the item count turns the result into a rate per
  // value.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_DecimalStore);

// The same values through the exact-digits rounding alone, for comparison.
void BM_RoundRealExactDigits(benchmark::State& state) {
  const std::vector<Real> values = sample_values();
  for (auto _ : state) {
    // Two decimals, as in the Decimal<7, 2> of BM_DecimalStore, keep the two timings comparable.
    for (const Real v : values) benchmark::DoNotOptimize(platform::detail::round_real_exact(v, 2));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_RoundRealExactDigits);

void BM_DecimalRead(benchmark::State& state) {
  platform::Decimal<7, 2> d{};
  static_cast<void>(d.store_scaled(1234567));  // 12345.67 fits seven digits
  // One read per iteration, so the time shown is already per value.
  for (auto _ : state) benchmark::DoNotOptimize(d.value());
}
BENCHMARK(BM_DecimalRead);

void BM_FormatNumber(benchmark::State& state) {
  const std::vector<Real> values = sample_values();
  // Parsed once outside the loop, so only the formatting is timed.
  const platform::Picture picture = *platform::parse_picture("n$13.0");
  for (auto _ : state) {
    for (const Real v : values) benchmark::DoNotOptimize(platform::format_number(v, picture));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

}  // namespace
