/*
 * Computes expected yearly returns and risks from plain numbers, without touching the model's
 * globals. The stock, bond, zero-coupon and gold returns rest on AnnualTrend, and both bond
 * figures go through BondPrice.
 */
#include "forecast/forecast_analysis_returns.h"

namespace drav {

using platform::Real;
using platform::real_pow;

namespace {

// The mean of the three forecast changes, each scaled to one year.
Real AnnualTrend(Real x1, Real x3, Real x6, Real x12) {
  // A rise from 100 to 102, 103 and 106 gives 0.08, 0.06 and 0.06, so the mean is about 0.067.
  return ((x3 / x1 - Real(1)) * Real(4) + (x6 / x1 - Real(1)) * Real(2) + (x12 / x1 - Real(1))) /
         Real(3);
}

}  // namespace

Real BondPrice(Real coupon, Real yield, int periods) {
  Real price = 0;
  for (int k = 1; k < periods; ++k) price = price + coupon / real_pow(yield, Real(k));
  return price + (coupon + Real(1)) / real_pow(yield, Real(periods));
}

AssetValues ExpectedAnnualReturns(const ReturnInputs& in) {
  AssetValues out{};
  out[kStocks] =
      static_cast<double>(AnnualTrend(in.SP1, in.SP3, in.SP6, in.SP12) * Real(100) + in.DV1);

  // Half a year's coupon as a fraction: a rate of 8 gives 0.04.
  const Real c = in.TB1 / Real(200);
  const Real y = (AnnualTrend(in.TB1, in.TB3, in.TB6, in.TB12) + Real(1)) * c + Real(1);
  out[kBonds] = static_cast<double>((BondPrice(c, y, 58) - Real(1)) * Real(100) + in.TB1);

  // With unchanged rates the ratio is y squared, so a rate of 8 returns 8.16 %.
  const Real value_then = Real(100) / real_pow(y, Real(58));
  const Real price_now = Real(100) / real_pow(c + Real(1), Real(60));
  out[kZeroCoupon] = static_cast<double>((value_then / price_now - Real(1)) * Real(100));

  // A mean discount of 5 earns 5 on 95 paid, about 5.26 %.
  const Real d = (in.TBL1 + in.TBL3 + in.TBL6 + in.TBL12) / Real(4);
  out[kTBills] = static_cast<double>(d / (Real(100) - d) * Real(100));

  out[kGold] = static_cast<double>(AnnualTrend(in.G1, in.G3, in.G6, in.G12) * Real(100));
  return out;
}

ExpectedReturns ExpectedAssetReturns(const ReturnInputs& in) {
  ExpectedReturns out;
  out.AssetReturn = ExpectedAnnualReturns(in);
  const Real c = in.TB1 / Real(200);
  const Real y3 = (Real(4) * (in.TB3 / in.TB1 - Real(1)) + Real(1)) * c + Real(1);
  out.BondPriceChange3 = static_cast<double>((BondPrice(c, y3, 58) - Real(1)) * Real(100));
  return out;
}

AssetValues AssetRisks(Real TB1, Real TBL1) {
  AssetValues risk{};
  risk[kStocks] = 7.5;
  risk[kBonds] = static_cast<double>(Real(0.2588) * TB1 + Real(4.534));
  // The floor keeps this risk from falling below 10.71.
  const Real zero_rate = platform::real_gt(TB1, Real(5.0)) ? TB1 : Real(5.0);
  risk[kZeroCoupon] = static_cast<double>(Real(1.946) * zero_rate + Real(0.98));
  risk[kTBills] = static_cast<double>(Real(0.1923) * TBL1);
  risk[kGold] = 18.6;
  return risk;
}

}  // namespace drav
