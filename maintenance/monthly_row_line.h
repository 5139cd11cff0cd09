// The row of one month in the monthly data list.
#pragma once

#include <string>

#include "frame/records.h"

namespace drav {

// Column separator of the rows: "│" as the PC character set codes it (B3h),
// so a row line stays one byte per screen column.
inline constexpr char kRowSeparator = '\xB3';
inline constexpr std::size_t kMonthlyRowWidth = 80;

// Number, year, month name, S&P 500, prime, T-bill, T-bond, dividend %, P/E,
// gold, CPI and unemployment (screen order, not stored order), separated by
// kRowSeparator; 78 characters, blank-padded to kMonthlyRowWidth.
std::string MonthlyRowLine(const MonthlyRecord& month);

}  // namespace drav
