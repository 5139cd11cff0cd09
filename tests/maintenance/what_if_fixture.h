// Files of the what-if tests: a DRAVDATA of fixture months (or a copy of the
// shipped one) and an empty WHATIF, as the program creates it at start, in
// a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "frame/records.h"
#include "monthly_fixture.h"
#include "support/shipped_data.h"

namespace drav::test {

class WhatIfFiles : public MonthlyFile {
 protected:
  void SetUp() override {
    MonthlyFile::SetUp();
    InitForecastRouting();
    ASSERT_EQ(WhatIf.create(), 0);
  }
  void TearDown() override {
    for (platform::KeyedFile* file : {&WhatIf, &Setups}) {
      if (file->is_open()) {
        EXPECT_EQ(file->close(), 0);
      }
    }
    ForecastSource = 0;
    MonthlyFile::TearDown();
  }

  // The shipped DRAVDATA (January 1965 to June 2026, month 738) and SETUPS
  // in place of the fixture's DRAVDATA.
  void UseShippedData() {
    ASSERT_EQ(DravData.close(), 0);
    ASSERT_TRUE(drav_test::CopyShippedFile("DRAVDATA.DAT", folder_.path()));
    ASSERT_TRUE(drav_test::CopyShippedFile("SETUPS.DAT", folder_.path()));
    ASSERT_EQ(DravData.open(), 0);
  }

  // What-if months 1..count in WHATIF, opened, with the figures of FillMonth.
  void AddWhatIfMonths(int32_t count) {
    if (!WhatIf.is_open()) {
      ASSERT_EQ(WhatIf.open(), 0);
    }
    ASSERT_EQ(WhatIf.begin_transaction(), 0);
    for (int32_t n = 1; n <= count; ++n) {
      FillMonth(Wha, n);
      ASSERT_EQ(WhatIf.add(), 0) << n;
    }
    ASSERT_EQ(WhatIf.commit(), 0);
  }

  // The stored what-if month `number` (Wha is left as it was).
  MonthlyRecord StoredWhatIf(int32_t number) {
    const MonthlyRecord saved = Wha;
    WhatIf.clear();
    Wha.NUMBER = number;
    MonthlyRecord month{};
    if (WhatIf.get_key(WhaKNumber) == 0) month = Wha;
    Wha = saved;
    return month;
  }
};

}  // namespace drav::test
