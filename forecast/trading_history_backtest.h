// The trading-history back-test: from January 1971 (month 73), every six
// months a historical forecast, the whole portfolio in the asset with the
// best expected return, grown by that asset's actual return.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "forecast/trading_history_period.h"

namespace drav {

inline constexpr int32_t kFirstTradingMonth = 73;
inline constexpr int kTradingPeriodMonths = 6;
inline constexpr double kTradingStartValue = 100;

// Why the back-test stopped before the newest month.
struct TradingStop {
  enum class Cause {
    kMissingMonth,     // a month of the period is not stored
    kShortWindow,      // fewer than 63 months of history for the model
    kArithmeticFault,  // division by zero, overflow or invalid operation
  };
  Cause cause;
  int32_t month;  // the missing month, or the start month of the period
};

struct TradingHistoryResult {
  std::vector<TradingPeriodRow> TradingPeriod;  // one row per period, in order
  std::optional<TradingStop> stop;              // set when a period could not be run
};

// The highest month number stored in DRAVDATA (0 when it is empty).
int32_t NewestStoredMonth();

// Runs the back-test over DRAVDATA (opened through OpenFileChecked;
// ForecastSource is set to 2). A period whose seven months reach past the
// newest stored month only names the recommended asset. A period that
// cannot be run ends the back-test; the rows before it stand.
TradingHistoryResult ComputeTradingHistory();

}  // namespace drav
