// File work of the monthly data form on DRAVDATA, in DRA:K_NUMBER order.
//
// Each function takes the file and its record buffer. The month on the form
// (X) is the file's current record; the functions that read other months
// make X current again and give the buffer back as it was, so the values
// typed on the form are never lost.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/records.h"
#include "platform/keyed_file.h"

namespace drav {

// Index of the first market value that is 0, if any, counted among the
// seven market values in screen order (S&P 500, prime, T-bill, T-bond,
// dividend %, P/E, gold; see frame/monthly_indicators.h).
std::optional<int> FirstZeroMarketValue(const MonthlyRecord& month);

// Months one, two and three places before X (a missing one is all zeros).
struct PreviousMonths {
  MonthlyRecord x1{};
  MonthlyRecord x2{};
  MonthlyRecord x3{};
  bool has_x2 = false;
};

// Reads the months before the month in the buffer (X, current). Failed reads
// count as missing months; they are not reported.
PreviousMonths ReadPreviousMonths(platform::KeyedFile& file, MonthlyRecord& buffer);

// The completion's two writes, as one transaction: X from the buffer with
// `own_cpi` and `own_unemp` in its CPI and UNEMP, and X - 2 (when X has two
// months before it) with `lag_cpi` and `lag_unemp`. Both are stored or
// neither. Returns 0, or the code of the write or of the read of X - 2 that
// failed (the file error state then holds that code again); on failure X is
// current again and the buffer holds what it held before.
int StoreMonthWithLag(platform::KeyedFile& file, MonthlyRecord& buffer,
                      const decltype(MonthlyRecord::CPI)& own_cpi,
                      const decltype(MonthlyRecord::UNEMP)& own_unemp,
                      const decltype(MonthlyRecord::CPI)& lag_cpi,
                      const decltype(MonthlyRecord::UNEMP)& lag_unemp);

}  // namespace drav
