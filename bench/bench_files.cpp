// Keyed-file operations over a copy of the shipped monthly data file.
#include <benchmark/benchmark.h>

#include "bench/shipped_data_copy.h"
#include "frame/records.h"

namespace {

void BM_NextInKeyOrder(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::DravData.set_key(drav::DraKNumber);
  for (auto _ : state) {
    if (drav::DravData.next() != 0) drav::DravData.set_key(drav::DraKNumber);
    benchmark::DoNotOptimize(drav::Dra.NUMBER);
  }
}
BENCHMARK(BM_NextInKeyOrder);

void BM_NextInFileOrder(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::DravData.set_file();
  for (auto _ : state) {
    if (drav::DravData.next() != 0) drav::DravData.set_file();
    benchmark::DoNotOptimize(drav::Dra.NUMBER);
  }
}
BENCHMARK(BM_NextInFileOrder);

void BM_GetKey(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  std::int32_t n = 0;
  for (auto _ : state) {
    drav::Dra.NUMBER = 1 + n++ % 738;
    benchmark::DoNotOptimize(drav::DravData.get_key(drav::DraKNumber));
  }
}
BENCHMARK(BM_GetKey);

// PUT and ADD commit each change durably (synchronous=FULL).
void BM_Put(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::Dra.NUMBER = 400;
  drav::DravData.get_key(drav::DraKNumber);
  for (auto _ : state) benchmark::DoNotOptimize(drav::DravData.put());
}
BENCHMARK(BM_Put);

void BM_Add(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  std::int32_t n = 739;
  for (auto _ : state) {
    drav::Dra.NUMBER = n;
    drav::Dra.RNUMBER = -n;
    ++n;
    benchmark::DoNotOptimize(drav::DravData.add());
  }
}
BENCHMARK(BM_Add);

// Many ADDs in one transaction, as a rebase of the whole file does.
void BM_AddInTransaction(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  std::int32_t n = 739;
  drav::DravData.begin_transaction();
  for (auto _ : state) {
    drav::Dra.NUMBER = n;
    drav::Dra.RNUMBER = -n;
    ++n;
    benchmark::DoNotOptimize(drav::DravData.add());
  }
  drav::DravData.commit();
}
BENCHMARK(BM_AddInTransaction);

}  // namespace
