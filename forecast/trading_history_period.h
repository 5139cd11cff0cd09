// One six-month period of the trading-history back-test: the asset the
// model recommends at its start month and that asset's actual return.
#pragma once

#include <cstdint>

#include "forecast/forecast_analysis_returns.h"
#include "forecast/model_array.h"
#include "platform/real.h"

namespace drav {

// Asset codes of the back-test.
inline constexpr uint8_t kTradeStocks = 1;
inline constexpr uint8_t kTradeBonds = 2;
inline constexpr uint8_t kTradeZeroCoupon = 3;
inline constexpr uint8_t kTradeTBills = 4;
inline constexpr uint8_t kTradeGold = 5;

// "Stocks", "Treasury Bonds", "Zero Coupon Bonds", "Treasury Bills", "Gold";
// empty for any other code.
const char* TradingAssetName(uint8_t asset);

// One row of the period table.
struct TradingPeriodRow {
  int32_t start_month = 0;
  uint8_t asset = 0;         // 1..5
  double period_return = 0;  // actual 6-month return, %
  double start_value = 0;
  double end_value = 0;
  bool valued = false;  // false: the last period, reaching past the newest month
};

// Actual values of the months h, h+1, ... h+6 of a period (element k holds
// month h + k - 1).
struct PeriodMonth {
  platform::Real SP = 0, TBL = 0, TB = 0, DV = 0, G = 0;
};
using PeriodMonths = OneBasedArray<PeriodMonth, 7>;

// The asset code with the highest expected return; of equal ones the first
// in the order stocks, bonds, zero-coupon bonds, T-bills, gold.
uint8_t ChooseTradingAsset(const AssetValues& expected);

// The actual 6-month return in % of `asset` over the period's months.
platform::Real ActualSixMonthReturn(uint8_t asset, const PeriodMonths& months);

// Chooses the row's asset from the model's expected returns (ModelMonths
// element 1 and ForecastResults, as just computed for the start month) and,
// when `complete` (all seven months stored), values it: its return and
// end value from its start value.
void SimulateTradingPeriod(TradingPeriodRow& row, const PeriodMonths& months, bool complete);

}  // namespace drav
