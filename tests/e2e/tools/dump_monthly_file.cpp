// Test tool of the end-to-end tests: lists the months of DRAVDATA.DAT in a
// folder as the program's driver reads them, one line a month in key order
// (number, year, month name and the nine values in hundredths, in record
// order), after checking that the file is whole:
// - no journal of an unfinished write is left beside it;
// - it opens without a repair (the open runs SQLite's integrity check);
// - file order, the key on NUMBER and the key on RNUMBER hold the same
//   months, RNUMBER is -NUMBER in each, and each key reads in its order.
//
//   dump_monthly_file <folder>
//
// Exit status 0 with the list on standard output; 1 with the fault on
// standard error.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "platform/file_errors.h"

namespace {

using drav::Dra;
using drav::DravData;

int Fail(const std::string& what) {
  std::fprintf(stderr, "dump_monthly_file: %s\n", what.c_str());
  return 1;
}

// The NUMBERs read in the order set by `set` (a SET of file or key order);
// false when a read failed.
template <class Set>
bool ReadNumbers(Set set, std::vector<std::int32_t>& numbers) {
  if (set() != 0) return false;
  while (!DravData.eof()) {
    if (DravData.next() != 0) return false;
    if (Dra.RNUMBER != -Dra.NUMBER) return false;
    numbers.push_back(Dra.NUMBER);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: dump_monthly_file <folder>");
  if (::chdir(argv[1]) != 0) return Fail("cannot enter the folder");
  if (std::filesystem::exists("DRAVDATA.DAT-journal")) {
    return Fail("the journal of an unfinished write is left");
  }
  if (DravData.open() != 0) return Fail("DRAVDATA.DAT: " + platform::error_text());

  std::vector<std::int32_t> by_file, by_number, by_rnumber;
  if (!ReadNumbers([] { return DravData.set_file(); }, by_file) ||
      !ReadNumbers([] { return DravData.set_key(drav::DraKNumber); }, by_number) ||
      !ReadNumbers([] { return DravData.set_key(drav::DraKRNumber); }, by_rnumber)) {
    return Fail("a month cannot be read, or its RNUMBER is not -NUMBER");
  }
  if (!std::is_sorted(by_number.begin(), by_number.end()) ||
      !std::is_sorted(by_rnumber.rbegin(), by_rnumber.rend())) {
    return Fail("a key does not read in its order");
  }
  std::sort(by_file.begin(), by_file.end());
  std::sort(by_rnumber.begin(), by_rnumber.end());
  if (by_file != by_number || by_rnumber != by_number) {
    return Fail("the keys and the records hold different months");
  }

  if (DravData.set_key(drav::DraKNumber) != 0) return Fail("the key cannot be read");
  while (!DravData.eof()) {
    if (DravData.next() != 0) return Fail("a month cannot be read");
    std::printf("%d %d %s", Dra.NUMBER, Dra.YEAR, Dra.MON.str().c_str());
    for (const drav::MonthlyIndicator& indicator : drav::kMonthlyIndicators) {
      std::printf(" %lld", static_cast<long long>(indicator.field.scaled(Dra)));
    }
    std::printf("\n");
  }
  return DravData.close() == 0 ? 0 : Fail("DRAVDATA.DAT cannot be closed");
}
