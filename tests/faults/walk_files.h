// Files and scale shared by the fault tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "frame/globals.h"
#include "frame/records.h"
#include "maintenance/monthly_fixture.h"

namespace drav_test {

// The long variants run when DRAV_LONG_TESTS is set (ctest label "long",
// which .ci/run runs): more data, more kill points, more rounds.
inline bool LongVariants() { return std::getenv("DRAV_LONG_TESTS") != nullptr; }

// Creates DRAVDATA.DAT in the current directory with months 1..count
// (drav::test::FillMonth; the two newest without CPI and unemployment, as
// in a complete file), and leaves it closed.
inline void CreateMonths(std::int32_t count) {
  using drav::Dra;
  using drav::DravData;
  ASSERT_EQ(CreateMonthlyFile(), 0);
  ASSERT_EQ(DravData.open(), 0);
  ASSERT_EQ(DravData.begin_transaction(), 0);
  for (std::int32_t n = 1; n <= count; ++n) {
    drav::test::FillMonth(Dra, n);
    if (n > count - 2) {
      Dra.CPI.clear();
      Dra.UNEMP.clear();
    }
    ASSERT_EQ(DravData.add(), 0) << n;
  }
  ASSERT_EQ(DravData.commit(), 0);
  ASSERT_EQ(DravData.close(), 0);
}

}  // namespace drav_test
