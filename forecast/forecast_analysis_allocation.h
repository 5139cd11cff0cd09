// Portfolio risk and the search for the best allocations within the user's
// maximum percentages.
#pragma once

#include "forecast/forecast_analysis_returns.h"

namespace drav {

// Fixed correlations of the asset classes, in asset-class order.
// clang-format off
inline constexpr double AssetCorrelation[kAssetClassCount][kAssetClassCount] = {
    {1.0, 0.37, 0.37, -0.12, -0.2},
    {0.37, 1.0, 1.0, -0.15, -0.4},
    {0.37, 1.0, 1.0, -0.15, -0.4},
    {-0.12, -0.15, -0.15, 1.0, 0.4},
    {-0.2, -0.4, -0.4, 0.4, 1.0},
};
// clang-format on

// Standard deviation (%) of a portfolio with weights given as fractions of 1
// and the asset classes' standard deviations (%).
double ComputePortfolioStdDev(const std::array<platform::Real, kAssetClassCount>& weights,
                              const AssetValues& std_devs);

struct PortfolioResult {
  AssetValues Weights{};  // whole percentages, asset-class order
  double Return = 0;      // % per year
  double StdDev = 0;      // %
};

// Maximum percentages of the asset classes; T-bills take the rest.
struct AssetMaxima {
  int gold = 0, stocks = 0, bonds = 0, zero = 0;
};

// Limits a stored maximum to 0..100.
int ClampMaximum(int percent);

struct AllocationChoice {
  PortfolioResult MaximumReturn, Conservative, Aggressive;
  long visited = 0;  // allocations evaluated
};

inline constexpr double kConservativeRiskLimit = 4.0;
inline constexpr double kAggressiveRiskLimit = 7.5;

// Visits every allocation in whole multiples of 5 % within the maxima
// (gold outermost, then stocks, bonds, zero-coupon bonds; T-bills the rest)
// and keeps, for each portfolio, the first allocation with the highest
// return (conservative: risk at most 4.0; aggressive: at most 7.5). A
// portfolio whose candidates all return 0 or less keeps zero weights.
AllocationChoice SearchAllocations(const AssetValues& returns, const AssetValues& std_devs,
                                   const AssetMaxima& maxima);

}  // namespace drav
