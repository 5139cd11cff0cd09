// Tool of the fuzz run: writes seed files for keyed_file_fuzzer into a
// folder, one of each data file with a few records (DRAVDATA, WHATIF,
// SETUPS, SAYINGS), with small pages so that a mutation meets every part.
//
//   make_keyed_seeds <folder>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "platform/keyed_file.h"
#include "support/temp_folder.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "make_keyed_seeds: %s\n", what.c_str());
  return 1;
}

// Creates the file of `declaration` holding `count` records that `fill`
// makes, in the current directory.
template <class Record, class Fill>
bool MakeFile(const platform::RecordDeclaration& declaration, int count, Fill fill) {
  platform::RecordDeclaration creatable = declaration;
  creatable.create = true;  // DRAVDATA's declaration has no CREATE
  Record record{};
  platform::KeyedFile file(creatable, record);
  if (file.create() != 0 || file.open() != 0) return false;
  for (int n = 1; n <= count; ++n) {
    record = Record{};
    fill(record, n);
    if (file.add() != 0) return false;
  }
  return file.close() == 0;
}

// Rewrites a database with 512-byte pages.
bool ShrinkPages(const std::string& name) {
  sqlite3* db = nullptr;
  bool ok =
      sqlite3_open(name.c_str(), &db) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA page_size=512; VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

void FillMonth(drav::MonthlyRecord& r, int n) {
  r.NUMBER = 735 + n;
  r.RNUMBER = -r.NUMBER;
  r.YEAR = drav::MonthYear(r.NUMBER);
  r.MON.assign_cut(drav::MonthName(r.NUMBER));
  for (const drav::MonthlyIndicator& indicator : drav::kMonthlyIndicators) {
    (void)indicator.field.store_scaled(r, 300 + 100 * n + indicator.id);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: make_keyed_seeds <folder>");
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  drav_test::TempFolder work(true);

  bool made =
      MakeFile<drav::MonthlyRecord>(drav::DravDataDeclaration, 3, FillMonth) &&
      MakeFile<drav::MonthlyRecord>(drav::WhatIfDeclaration, 1, FillMonth) &&
      MakeFile<drav::SettingsRecord>(drav::SetupsDeclaration, 1,
                                     [](drav::SettingsRecord& s, int) {
                                       s.GOLD = 10;
                                       s.STOCKS = 100;
                                       s.OSCREEN.assign_cut("Y");
                                       s.DESTINATION.assign_cut("FILE");
                                     }) &&
      MakeFile<drav::SayingRecord>(drav::SayingsDeclaration, 2, [](drav::SayingRecord& s, int n) {
        s.NUMBER = static_cast<std::int16_t>(n);
        s.LINE1.assign_cut("A penny saved is a penny earned.");
      });
  if (!made) return Fail("a data file could not be made");
  for (const platform::RecordDeclaration* declaration :
       {&drav::DravDataDeclaration, &drav::WhatIfDeclaration, &drav::SetupsDeclaration,
        &drav::SayingsDeclaration}) {
    if (!ShrinkPages(declaration->file_name))
      return Fail("cannot rewrite " + declaration->file_name);
    std::filesystem::copy_file(declaration->file_name, out / declaration->label,
                               std::filesystem::copy_options::overwrite_existing);
  }
  return 0;
}
