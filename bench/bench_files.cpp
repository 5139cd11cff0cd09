// Keyed-file operations over a copy of the shipped monthly data file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "frame/records.h"

namespace {

// A copy of the shipped DRAVDATA.DAT in a temporary folder, entered while it
// lives, and the file opened.
class ShippedCopy {
 public:
  ShippedCopy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "drav-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::copy_file(std::filesystem::path(DRAV_BINARY_DIR) / "share" / "DRAVDATA.DAT",
                               folder_ / "DRAVDATA.DAT");
    std::filesystem::current_path(folder_);
    ok_ = drav::DravData.open() == 0;
  }
  ~ShippedCopy() {
    if (drav::DravData.is_open()) drav::DravData.close();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_, previous_;
  bool ok_ = false;
};

void BM_NextInKeyOrder(benchmark::State& state) {
  ShippedCopy copy;
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::DravData.set_key(drav::DraKNumber);
  for (auto _ : state) {
    if (drav::DravData.next() != 0) drav::DravData.set_key(drav::DraKNumber);
    benchmark::DoNotOptimize(drav::Dra.NUMBER);
  }
}
BENCHMARK(BM_NextInKeyOrder);

void BM_NextInFileOrder(benchmark::State& state) {
  ShippedCopy copy;
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::DravData.set_file();
  for (auto _ : state) {
    if (drav::DravData.next() != 0) drav::DravData.set_file();
    benchmark::DoNotOptimize(drav::Dra.NUMBER);
  }
}
BENCHMARK(BM_NextInFileOrder);

void BM_GetKey(benchmark::State& state) {
  ShippedCopy copy;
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
  ShippedCopy copy;
  if (!copy.ok()) return state.SkipWithError("shipped file missing");
  drav::Dra.NUMBER = 400;
  drav::DravData.get_key(drav::DraKNumber);
  for (auto _ : state) benchmark::DoNotOptimize(drav::DravData.put());
}
BENCHMARK(BM_Put);

void BM_Add(benchmark::State& state) {
  ShippedCopy copy;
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
  ShippedCopy copy;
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
