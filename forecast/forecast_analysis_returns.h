// Expected annual returns and risks of the five asset classes.
#pragma once

#include <array>

#include "platform/real.h"

namespace drav {

// Asset classes, always in this order.
enum AssetClass : int { kStocks = 0, kBonds, kZeroCoupon, kTBills, kGold, kAssetClassCount };

using AssetValues = std::array<double, kAssetClassCount>;

// Base-month values and the twelve forecasts the return formulas read.
struct ReturnInputs {
  platform::Real SP1 = 0, DV1 = 0, TB1 = 0, TBL1 = 0, G1 = 0;
  platform::Real SP3 = 0, SP6 = 0, SP12 = 0;
  platform::Real TBL3 = 0, TBL6 = 0, TBL12 = 0;
  platform::Real TB3 = 0, TB6 = 0, TB12 = 0;
  platform::Real G3 = 0, G6 = 0, G12 = 0;
};

struct ExpectedReturns {
  AssetValues AssetReturn{};    // % per year, asset-class order
  double BondPriceChange3 = 0;  // % price change implied by the 3-month T-bond forecast
};

// The return formulas; no side effects.
ExpectedReturns ExpectedAssetReturns(const ReturnInputs& in);

// The five expected returns alone (without BondPriceChange3).
AssetValues ExpectedAnnualReturns(const ReturnInputs& in);

// Risk (standard deviation, %) of each asset class for the base-month
// T-bond rate TB1 and T-bill rate TBL1.
AssetValues AssetRisks(platform::Real TB1, platform::Real TBL1);

// Price, one period on, of a bond paying `coupon` per period for `periods`
// periods with the face value at the last, discounted at `yield` per period:
// sum of coupon / yield^k for k < periods, plus (coupon + 1) / yield^periods.
platform::Real BondPrice(platform::Real coupon, platform::Real yield, int periods);

}  // namespace drav
