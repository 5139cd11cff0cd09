// The shipped data files, as the build writes them, against their sources.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/records.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"

using namespace drav;

namespace {

// Compares the data files in the build's share folder with the CSV table and the expected default
// settings. The fixture copies them into a temporary folder for each test and afterwards closes
// those still open, because the file objects are globals that outlive a test. The monthly test
// first reads the whole file into a map and then works out what each value should be, including
// those whose CSV cell is empty.
const std::filesystem::path kShare = std::filesystem::path(DRAV_BINARY_DIR) / "share";

// The CSV as the table gives it: (year, month) -> nine cells, empty or
// scaled by 100.
struct CsvMonth {
  int year, month;
  std::array<std::optional<std::int64_t>, 9> cells;
};

std::vector<CsvMonth> read_csv() {
  std::ifstream in(std::string(DRAV_SOURCE_DIR) + "/data/monthly-indicators.csv");
  std::string line;
  // Drops the header line.
  std::getline(in, line);
  std::vector<CsvMonth> rows;
  while (std::getline(in, line)) {
    std::stringstream s(line);
    std::string cell;
    CsvMonth m{};
    std::getline(s, cell, ',');
    m.year = int(*platform::parse_decimal(cell, 0));
    std::getline(s, cell, ',');
    m.month = int(*platform::parse_decimal(cell, 0));
    for (auto& c : m.cells) {
      // getline leaves the string untouched once the stream has ended, so without this a row with
      // too few cells would repeat its last value.
      cell.clear();
      std::getline(s, cell, ',');
      // Two places scale the value by 100, so 86.12 becomes 8612. An empty cell leaves the
      // optional unset, which keeps it apart from a real zero.
      if (!cell.empty()) c = platform::parse_decimal(cell, 2);
    }
    rows.push_back(m);
  }
  return rows;
}

// Opens a copy of a shipped file in a temporary folder.
class ShippedData : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DRAVDATA.DAT", "SAYINGS.DAT", "SETUPS.DAT"})
      std::filesystem::copy_file(kShare / name, folder.path() / name);
  }
  void TearDown() override {
    for (platform::KeyedFile* f : {&DravData, &Sayings, &Setups})
      if (f->is_open()) {
        EXPECT_EQ(f->close(), 0);
      }
  }
  drav_test::TempFolder folder{true};
};

TEST_F(ShippedData, MonthlyDataMatchesTheTableMonthForMonth) {
  std::vector<CsvMonth> csv = read_csv();
  // January 1965 to June 2026 is 61 full years and 6 months: 61 x 12 + 6 = 738.
  ASSERT_EQ(csv.size(), 738u);
  ASSERT_EQ(DravData.open(), 0);
  ASSERT_EQ(DravData.records_file(), std::int32_t(csv.size()));

  std::map<std::int32_t, std::array<std::int64_t, 9>> stored;
  ASSERT_EQ(DravData.set_file(), 0);
  std::int32_t expected_number = 1;
  while (!DravData.eof()) {
    ASSERT_EQ(DravData.next(), 0);
    ASSERT_EQ(Dra.NUMBER, expected_number);  // month order is file order
    EXPECT_EQ(DravData.pointer_file(), Dra.NUMBER);
    const CsvMonth& m = csv[std::size_t(Dra.NUMBER - 1)];
    EXPECT_EQ(Dra.RNUMBER, -Dra.NUMBER);
    EXPECT_EQ(Dra.YEAR, m.year);
    EXPECT_EQ(Dra.MON.view(), MonthName(m.month));
    stored[Dra.NUMBER] = drav_test::IndicatorValues(Dra);  // the CSV's columns are in record order
    ++expected_number;
  }
  const std::int32_t newest = std::int32_t(csv.size());
  for (std::int32_t n = 1; n <= newest; ++n) {
    const CsvMonth& m = csv[std::size_t(n - 1)];
    for (int i = 0; i < 9; ++i) {
      const bool lagged = kMonthlyIndicators[std::size_t(i)].lags_two_months && n > newest - 2;
      // An indicator that lags is 0 in the newest two months, here 737 and 738, whatever the CSV
      // has. Otherwise the cell counts, and an empty cell repeats the stored value of the month
      // before. Month 1 has none before it, and the map then supplies zeros.
      std::int64_t want = lagged ? 0 : m.cells[i] ? *m.cells[i] : stored[n - 1][i];
      EXPECT_EQ(stored[n][i], want) << "month " << n << " column " << i;
    }
  }
  // The filled gaps named in the sources.
  auto month = [&](int year, int mon) { return stored[MonthNumber(year, mon)]; };
  // Columns count from 0 in record order, so 1 is PRIME, 4 is CPI and 5 is UNEMP.
  EXPECT_EQ(month(2025, 10)[4], month(2025, 9)[4]);
  EXPECT_EQ(month(2025, 10)[5], month(2025, 9)[5]);
  EXPECT_NE(month(2025, 10)[4], 0);
  EXPECT_EQ(month(2026, 6)[1], month(2026, 5)[1]);
  EXPECT_EQ(month(2026, 5)[4], 0);
  EXPECT_EQ(month(2026, 6)[5], 0);
  EXPECT_EQ(month(1965, 1)[0], 8612);
}

TEST_F(ShippedData, SayingsAreNumberedFromOne) {
  ASSERT_EQ(Sayings.open(), 0);
  EXPECT_GE(Sayings.records_file(), 40);
  // Reading in key order makes the count below prove that the numbers run from 1 without a gap or
  // a repeat.
  ASSERT_EQ(Sayings.set_key(SayKNumber), 0);
  std::int16_t expected = 1;
  while (!Sayings.eof()) {
    ASSERT_EQ(Sayings.next(), 0);
    EXPECT_EQ(Say.NUMBER, expected++);
    EXPECT_FALSE(Say.LINE1.empty()) << Say.NUMBER;
  }
  // After the loop, expected is one past the last number read.
  EXPECT_EQ(expected - 1, Sayings.records_file());
}

TEST_F(ShippedData, SettingsRecordOneHoldsTheDefaults) {
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_EQ(Setups.records_file(), 1);
  ASSERT_EQ(Setups.get_number(1), 0);
  EXPECT_EQ(Set.GOLD, 10);
  EXPECT_EQ(Set.STOCKS, 100);
  EXPECT_EQ(Set.BONDS, 100);
  EXPECT_EQ(Set.ZERO, 50);
  EXPECT_EQ(Set.OSCREEN.view(), "Y");
  EXPECT_EQ(Set.DESTINATION.view(), "FILE");
}

}  // namespace
