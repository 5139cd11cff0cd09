// The newest real month of DRAVDATA, which the what-if form shows beside its
// entries and whose values an entry left at 0 takes.
#pragma once

#include <cstdint>

#include "platform/fixed_string.h"

namespace drav {

// Number, name and year of the newest real month (the highest DRA:NUMBER).
struct NewestRealMonth {
  std::int32_t number = 0;
  platform::FixedString<3> name{};
  std::int32_t year = 0;
};

enum class RealMonthLoad {
  kLoaded,
  kTooFewMonths,  // DRAVDATA holds fewer than three months
  kReadFailed,    // a read failed; the file error state tells why
};

// LoadLastRealData: fills LastRealData (maintenance_globals.h) and `newest`
// from DRAVDATA, which must be open. The seven market values are those of
// the month with the highest DRA:NUMBER; CPI and unemployment, entered two
// months late, those of the month two before it by number (the next lower
// one when that month is missing). Unless it returns kLoaded, LastRealData
// and `newest` are left zero. Uses the DRAVDATA buffer and leaves it clear.
RealMonthLoad LoadLastRealData(NewestRealMonth& newest);

}  // namespace drav
