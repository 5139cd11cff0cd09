// The row of one what-if month in the what-if list.
#pragma once

#include <string>

#include "frame/records.h"

namespace drav {

inline constexpr std::size_t kWhatIfRowWidth = 78;

// Number, year, month name, S&P 500, prime, T-bill, T-bond, dividend %, P/E,
// gold, CPI and unemployment, separated as the monthly rows are; gold with
// one decimal so that a price in the thousands fits its six columns.
// Blank-padded to kWhatIfRowWidth.
std::string WhatIfRowLine(const MonthlyRecord& month);

}  // namespace drav
