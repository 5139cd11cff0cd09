#include <gtest/gtest.h>
#include <sqlite3.h>

#include "maintenance/monthly_data_store.h"
#include "monthly_fixture.h"
#include "platform/file_errors.h"
#include "support/damaged_file.h"

namespace drav {
namespace {

using test::MonthlyFile;
using test::Put;

decltype(MonthlyRecord::CPI) Hundredths(int64_t value) {
  decltype(MonthlyRecord::CPI) d{};
  EXPECT_EQ(d.store_scaled(value), platform::StoreStatus::kOk);
  return d;
}

class MonthlyStore : public MonthlyFile {};

TEST_F(MonthlyStore, PreviousMonthsAreTheThreeBeforeInKeyOrder) {
  AddMonths(1, 10);
  ReadMonth(8);
  ASSERT_EQ(DravData.delete_record(), 0);  // a gap: 8 is missing
  ReadMonth(10);
  const int32_t x_record = DravData.pointer_file();
  Put(Dra.S_P500, 123456);  // typed, not yet stored

  const PreviousMonths months = ReadPreviousMonths(DravData, Dra);
  EXPECT_EQ(months.x1.NUMBER, 9);
  EXPECT_EQ(months.x2.NUMBER, 7);
  EXPECT_EQ(months.x3.NUMBER, 6);
  EXPECT_TRUE(months.has_x2);
  // X is current again and the buffer keeps what was typed.
  EXPECT_EQ(DravData.pointer_file(), x_record);
  EXPECT_EQ(Dra.NUMBER, 10);
  EXPECT_EQ(Dra.S_P500.scaled(), 123456);
}

TEST_F(MonthlyStore, MonthsBeforeTheFirstAreMissing) {
  AddMonths(1, 2);
  ReadMonth(2);
  const PreviousMonths months = ReadPreviousMonths(DravData, Dra);
  EXPECT_EQ(months.x1.NUMBER, 1);
  EXPECT_FALSE(months.has_x2);
  EXPECT_EQ(months.x2.NUMBER, 0);
  EXPECT_EQ(months.x3.S_P500.scaled(), 0);
  EXPECT_EQ(Dra.NUMBER, 2);
}

TEST_F(MonthlyStore, CompletionWritesXAndTheLagIntoXMinusTwo) {
  AddMonths(1, 12);
  ReadMonth(12);
  Put(Dra.GOLD, 99900);
  ASSERT_EQ(StoreMonthWithLag(DravData, Dra, Hundredths(0), Hundredths(0), Hundredths(12345),
                              Hundredths(678)),
            0);
  EXPECT_EQ(Dra.NUMBER, 12);  // X current again
  EXPECT_EQ(DravData.pointer_file(), 12);

  ReadMonth(12);
  EXPECT_EQ(Dra.GOLD.scaled(), 99900);
  EXPECT_EQ(Dra.CPI.scaled(), 0);
  ReadMonth(10);
  EXPECT_EQ(Dra.CPI.scaled(), 12345);
  EXPECT_EQ(Dra.UNEMP.scaled(), 678);
  ReadMonth(11);  // X - 1 untouched
  EXPECT_EQ(Dra.CPI.scaled(), 0);
}

TEST_F(MonthlyStore, FirstMonthStoresNothingForXMinusTwo) {
  AddMonths(1, 1);
  ReadMonth(1);
  ASSERT_EQ(StoreMonthWithLag(DravData, Dra, Hundredths(0), Hundredths(0), Hundredths(500),
                              Hundredths(500)),
            0);
  EXPECT_EQ(DravData.records_file(), 1);
  ReadMonth(1);
  EXPECT_EQ(Dra.CPI.scaled(), 0);
}

TEST_F(MonthlyStore, AFailedWriteOfXMinusTwoStoresNeitherMonth) {
  AddMonths(1, 12);
  // Make the storage refuse any change of month 10 (X - 2 of month 12), so
  // that the second write fails after the first has gone through.
  ASSERT_EQ(DravData.close(), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("DRAVDATA.DAT", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE UPDATE ON records WHEN old.number = 10 "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(DravData.open(), 0);

  ReadMonth(12);
  Put(Dra.GOLD, 99900);
  const int code = StoreMonthWithLag(DravData, Dra, Hundredths(0), Hundredths(0), Hundredths(12345),
                                     Hundredths(678));
  EXPECT_NE(code, 0);
  EXPECT_EQ(platform::error_code(), code);
  EXPECT_EQ(Dra.NUMBER, 12);
  EXPECT_EQ(DravData.pointer_file(), 12);
  EXPECT_EQ(Dra.GOLD.scaled(), 99900);  // the typed values stay on the form

  ReadMonth(12);
  EXPECT_EQ(Dra.GOLD.scaled(), 20000 + 100 * 12);  // X was not stored either
  ReadMonth(10);
  EXPECT_EQ(Dra.CPI.scaled(), 5000 + 100 * 10);
}

TEST_F(MonthlyStore, AnUnreadableXMinusTwoStoresNeitherMonth) {
  AddMonths(1, 12);
  ReadMonth(12);
  ASSERT_EQ(DravData.put(), 0);  // ends the read, so another connection can write
  // Month 10 (X - 2 of month 12) becomes unreadable: its record is cut short.
  ASSERT_TRUE(drav_test::RunSql("DRAVDATA.DAT",
                                "UPDATE records SET data = substr(data, 1, 20) WHERE k0 = 10"));

  Put(Dra.GOLD, 99900);
  const int code = StoreMonthWithLag(DravData, Dra, Hundredths(0), Hundredths(0), Hundredths(12345),
                                     Hundredths(678));
  EXPECT_EQ(code, platform::file_error::kInvalidDataFile);
  EXPECT_EQ(platform::error_code(), code);
  EXPECT_EQ(Dra.GOLD.scaled(), 99900);  // the typed values stay on the form
  ReadMonth(12);
  EXPECT_EQ(Dra.GOLD.scaled(), 20000 + 100 * 12);  // X was not stored either
}

TEST(MonthlyValues, FirstZeroMarketValue) {
  MonthlyRecord month{};
  test::FillMonth(month, 7);
  EXPECT_FALSE(FirstZeroMarketValue(month).has_value());
  month.CPI.clear();  // CPI and unemployment are no market values
  month.UNEMP.clear();
  EXPECT_FALSE(FirstZeroMarketValue(month).has_value());
  month.GOLD.clear();
  EXPECT_EQ(FirstZeroMarketValue(month), 6);
  month.TBILL.clear();
  EXPECT_EQ(FirstZeroMarketValue(month), 2);
}

}  // namespace
}  // namespace drav
