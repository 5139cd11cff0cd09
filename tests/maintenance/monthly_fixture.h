// DRAVDATA fixtures for the monthly data tests: a file in a temporary folder
// (the test's current directory), written through the keyed-file driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "frame/globals.h"
#include "frame/records.h"
#include "support/decimal_put.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"

namespace drav::test {

using drav_test::Put;

// Recognisable figures of month n (hundredths): S&P 500 100 + n, gold 200 + n,
// CPI 50 + n, unemployment 3 + n/100; the rates vary a little.
inline void FillMonth(MonthlyRecord& r, int32_t n) {
  drav_test::SetMonth(r, n);
  drav_test::SetFigures(r, {.sp500 = 10000 + 100 * n,
                            .prime = 600 + n % 17,
                            .tbill = 300 + n % 50,
                            .tbond = 600 + n % 70,
                            .spdiv = 250 + n % 40,
                            .sppe = 1200 + n % 90,
                            .gold = 20000 + 100 * n,
                            .cpi = 5000 + 100 * n,
                            .unemp = 300 + n});
}

// A DRAVDATA in a fresh temporary folder, open through the program's file
// object (DravData, buffer Dra).
class MonthlyFile : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);
    ASSERT_EQ(DravData.open(), 0);
  }
  void TearDown() override {
    if (DravData.in_transaction()) {
      EXPECT_EQ(DravData.rollback(), 0);
    }
    EXPECT_EQ(DravData.close(), 0);
    ClearKeyedRecordBuffers();
  }

  // Months first..last as a complete file holds them: the two newest months
  // of the file have CPI and unemployment 0.
  void AddMonths(int32_t first, int32_t last) {
    ASSERT_EQ(DravData.begin_transaction(), 0);
    for (int32_t n = first; n <= last; ++n) {
      FillMonth(Dra, n);
      if (n > last - 2) {
        Dra.CPI.clear();
        Dra.UNEMP.clear();
      }
      ASSERT_EQ(DravData.add(), 0) << n;
    }
    ASSERT_EQ(DravData.commit(), 0);
  }

  // Reads month `number` into Dra and makes it current.
  void ReadMonth(int32_t number) {
    DravData.clear();
    Dra.NUMBER = number;
    ASSERT_EQ(DravData.get_key(DraKNumber), 0) << number;
  }

  // The stored month `number`, read into a copy (Dra is left as it was).
  MonthlyRecord Stored(int32_t number) {
    const MonthlyRecord saved = Dra;
    DravData.clear();
    Dra.NUMBER = number;
    MonthlyRecord month{};
    if (DravData.get_key(DraKNumber) == 0) month = Dra;
    Dra = saved;
    return month;
  }

  drav_test::TempFolder folder_{true};
};

}  // namespace drav::test
