/*
 * Picks the asset with the best expected return and works out what holding it for six months
 * actually returned. SimulateTradingPeriod joins the two steps and records the outcome in the row.
 */
#include "forecast/trading_history_period.h"

#include "forecast/forecast_analysis.h"

namespace drav {

using platform::Real;
using platform::real_pow;

const char* TradingAssetName(uint8_t asset) {
  switch (asset) {
    case kTradeStocks: return "Stocks";
    case kTradeBonds: return "Treasury Bonds";
    case kTradeZeroCoupon: return "Zero Coupon Bonds";
    case kTradeTBills: return "Treasury Bills";
    case kTradeGold: return "Gold";
    default: return "";
  }
}

uint8_t ChooseTradingAsset(const AssetValues& expected) {
  int best = 0;
  for (int i = 1; i < kAssetClassCount; ++i) {
    // The comparison is strict, so on a tie the earlier asset stays.
    if (platform::real_gt(expected[i], expected[best])) best = i;
  }
  return static_cast<uint8_t>(best + 1);
}

namespace {

// Return of one quarter's T-bill bought at discount rate x, in %.
Real QuarterBillReturn(Real x) { return (x / Real(4)) / (Real(100) - x / Real(4)) * Real(100); }

}  // namespace

Real ActualSixMonthReturn(uint8_t asset, const PeriodMonths& m) {
  // Bonds: bought at par in month h, 59 half-years from maturity six months
  // later, priced at the rate of month h + 6.
  const Real c = m[1].TB / Real(200);
  // Both are half-yearly: a rate of 8 gives c = 0.04 or y = 1.04.
  const Real y = m[7].TB / Real(200) + Real(1);
  switch (asset) {
    case kTradeStocks: return (m[7].SP / m[1].SP - Real(1)) * Real(100) + m[1].DV / Real(2);
    case kTradeBonds: return m[1].TB / Real(2) + (BondPrice(c, y, 59) - Real(1)) * Real(100);
    case kTradeZeroCoupon:
      // Sale price with 59 half-years left over purchase price with 60. If the rate stays at 8,
      // the return is 4.
      return ((Real(100) / real_pow(y, Real(59))) / (Real(100) / real_pow(Real(1) + c, Real(60))) -
              Real(1)) *
             Real(100);
    // Two successive quarterly bills, their returns added and not compounded.
    case kTradeTBills: return QuarterBillReturn(m[1].TBL) + QuarterBillReturn(m[4].TBL);
    case kTradeGold: return (m[7].G / m[1].G - Real(1)) * Real(100);
    default: return 0;
  }
}

void SimulateTradingPeriod(TradingPeriodRow& row, const PeriodMonths& months, bool complete) {
  row.asset = ChooseTradingAsset(ExpectedAnnualReturns(ReturnInputsFromModel()));

  row.valued = complete;
  // Without month h + 6 there is no sale price, so only the asset is set.
  if (!complete) return;
  row.period_return = static_cast<double>(ActualSixMonthReturn(row.asset, months));
  row.end_value =
      static_cast<double>(Real(row.start_value) * (Real(1) + Real(row.period_return) / Real(100)));
}

}  // namespace drav
