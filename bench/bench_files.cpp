// Keyed-file operations over a copy of the shipped monthly data file.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/shipped_data_copy.h"
#include "frame/records.h"

namespace {

void BM_NextInKeyOrder(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  // SET cannot fail on the open copy; at the end of the file the reads start again.
  static_cast<void>(drav::DravData.set_key(drav::DraKNumber));
  for (auto _ : state) {
    if (drav::DravData.next() != 0) static_cast<void>(drav::DravData.set_key(drav::DraKNumber));
    benchmark::DoNotOptimize(drav::Dra.NUMBER);
  }
}
BENCHMARK(BM_NextInKeyOrder);

void BM_NextInFileOrder(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  // SET cannot fail on the open copy; at the end of the file the reads start again.
  static_cast<void>(drav::DravData.set_file());
  for (auto _ : state) {
    if (drav::DravData.next() != 0) static_cast<void>(drav::DravData.set_file());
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
    if (drav::DravData.get_key(drav::DraKNumber) != 0) {
      state.SkipWithError("GET failed");
      break;
    }
  }
}
BENCHMARK(BM_GetKey);

// PUT and ADD commit each change durably (synchronous=FULL).
void BM_Put(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::Dra.NUMBER = 400;
  if (drav::DravData.get_key(drav::DraKNumber) != 0) return state.SkipWithError("no month 400");
  for (auto _ : state) {
    if (drav::DravData.put() != 0) {
      state.SkipWithError("PUT failed");
      break;
    }
  }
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
    if (drav::DravData.add() != 0) {
      state.SkipWithError("ADD failed");
      break;
    }
  }
}
BENCHMARK(BM_Add);

// Many ADDs in one transaction, as a rebase of the whole file does.
void BM_AddInTransaction(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("files");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  std::int32_t n = 739;
  if (drav::DravData.begin_transaction() != 0) return state.SkipWithError("BEGIN failed");
  for (auto _ : state) {
    drav::Dra.NUMBER = n;
    drav::Dra.RNUMBER = -n;
    ++n;
    if (drav::DravData.add() != 0) {
      state.SkipWithError("ADD failed");
      break;
    }
  }
  if (drav::DravData.commit() != 0) state.SkipWithError("COMMIT failed");
}
BENCHMARK(BM_AddInTransaction);

// OPEN checks the keys (SQLite's integrity check) and every record (length,
// decimal digits, key columns); the file stays the same from one open to the
// next.
void ReopenRepeatedly(benchmark::State& state) {
  for (auto _ : state) {
    (void)drav::DravData.close();
    if (drav::DravData.open() != 0) return state.SkipWithError("open failed");
  }
  state.counters["records"] = drav::DravData.records_file();
}

void BM_OpenShipped(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("open");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  ReopenRepeatedly(state);
}
BENCHMARK(BM_OpenShipped)->Unit(benchmark::kMillisecond);

// Ten times the shipped months: nine more copies of each above the newest.
void BM_OpenTenTimesShipped(benchmark::State& state) {
  drav_bench::ShippedDataCopy copy("open-ten");
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  std::vector<drav::MonthlyRecord> months;
  (void)drav::DravData.set_file();
  while (!drav::DravData.eof() && drav::DravData.next() == 0) months.push_back(drav::Dra);
  const auto count = static_cast<std::int32_t>(months.size());
  if (drav::DravData.begin_transaction() != 0) return state.SkipWithError("no transaction");
  for (std::int32_t copy_number = 1; copy_number < 10; ++copy_number) {
    for (const drav::MonthlyRecord& month : months) {
      drav::Dra = month;
      drav::Dra.NUMBER += copy_number * count;
      drav::Dra.RNUMBER = -drav::Dra.NUMBER;
      if (drav::DravData.add() != 0) return state.SkipWithError("add failed");
    }
  }
  if (drav::DravData.commit() != 0) return state.SkipWithError("commit failed");
  ReopenRepeatedly(state);
}
BENCHMARK(BM_OpenTenTimesShipped)->Unit(benchmark::kMillisecond);

}  // namespace
