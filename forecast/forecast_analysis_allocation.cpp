#include "forecast/forecast_analysis_allocation.h"

#include <algorithm>
#include <cmath>

namespace drav {

using platform::Real;

namespace {

// sum of w_i^2 s_i^2 plus the pair terms 2 w_i w_j s_i s_j r_ij in the order
// stocks-bonds, stocks-zero, ... bills-gold. Zero weights are skipped: their
// terms are exactly 0 and leave the sum as it is.
template <typename Weights>
Real PortfolioVariance(const Weights& w, const AssetValues& std_devs) {
  Real variance = 0;
  for (int i = 0; i < kAssetClassCount; ++i) {
    if (w[i] == 0) continue;
    variance = variance + w[i] * w[i] * Real(std_devs[i]) * Real(std_devs[i]);
  }
  for (int i = 0; i < kAssetClassCount; ++i) {
    if (w[i] == 0) continue;
    for (int j = i + 1; j < kAssetClassCount; ++j) {
      if (w[j] == 0) continue;
      variance = variance + Real(2) * w[i] * w[j] * Real(std_devs[i]) * Real(std_devs[j]) *
                                Real(AssetCorrelation[i][j]);
    }
  }
  return variance;
}

}  // namespace

double ComputePortfolioStdDev(const std::array<Real, kAssetClassCount>& weights,
                              const AssetValues& std_devs) {
  return static_cast<double>(platform::real_sqrt(PortfolioVariance(weights, std_devs)));
}

int ClampMaximum(int percent) { return std::clamp(percent, 0, 100); }

namespace {

constexpr int kStep = 5;
constexpr int kSteps = 100 / kStep + 1;

// The weights of one allocation, read from the table of fractions.
struct TableWeights {
  const Real* fraction;
  const int* percent;
  Real operator[](int i) const { return fraction[percent[i] / kStep]; }
};

// The search compares thousands of candidates; most differ from the best so
// far by far more than the comparison rule's 2^-50 and need no closer test.
bool ClearlyApart(double a, double b) {
  const Real difference = std::fabs(Real(a) - Real(b));
  return difference > std::max(std::fabs(Real(a)), std::fabs(Real(b))) * Real(1e-6);
}

// platform::real_gt(ret, best), sparing the call where the answer is plain.
bool Beats(double ret, double best) {
  if (!(ret > best)) return false;
  return ClearlyApart(ret, best) || platform::real_gt(ret, best);
}

// platform::real_le(x, limit), likewise.
bool WithinLimit(double x, double limit) {
  if (x <= limit) return true;
  return !ClearlyApart(x, limit) && platform::real_le(x, limit);
}

void Take(PortfolioResult& best, const int (&percent)[kAssetClassCount], double ret,
          double std_dev) {
  for (int i = 0; i < kAssetClassCount; ++i) best.Weights[i] = percent[i];
  best.Return = ret;
  best.StdDev = std_dev;
}

}  // namespace

AllocationChoice SearchAllocations(const AssetValues& returns, const AssetValues& std_devs,
                                   const AssetMaxima& maxima) {
  AllocationChoice choice;
  const int gold_max = ClampMaximum(maxima.gold);
  const int stocks_max = ClampMaximum(maxima.stocks);
  const int bonds_max = ClampMaximum(maxima.bonds);
  const int zero_max = ClampMaximum(maxima.zero);

  // The weights as fractions, percent / 100, for every multiple of 5.
  Real fraction[kSteps];
  for (int n = 0; n < kSteps; ++n) fraction[n] = Real(n * kStep) / Real(100);

  const Real r_stocks = returns[kStocks], r_bonds = returns[kBonds], r_zero = returns[kZeroCoupon],
             r_bills = returns[kTBills], r_gold = returns[kGold];
  int percent[kAssetClassCount] = {};
  for (int gold = 0; gold <= gold_max; gold += kStep) {
    const int stocks_bound = std::min(stocks_max, 100 - gold);
    for (int stocks = 0; stocks <= stocks_bound; stocks += kStep) {
      const int bonds_bound = std::min(bonds_max, 100 - gold - stocks);
      for (int bonds = 0; bonds <= bonds_bound; bonds += kStep) {
        const int zero_bound = std::min(zero_max, 100 - gold - stocks - bonds);
        for (int zero = 0; zero <= zero_bound; zero += kStep) {
          const int bills = 100 - gold - stocks - bonds - zero;
          const double ret = static_cast<double>(
              r_stocks * fraction[stocks / kStep] + r_bonds * fraction[bonds / kStep] +
              r_zero * fraction[zero / kStep] + r_bills * fraction[bills / kStep] +
              r_gold * fraction[gold / kStep]);
          ++choice.visited;

          // The risk matters only to a candidate that beats one of the bests.
          const bool beats_max = Beats(ret, choice.MaximumReturn.Return);
          const bool beats_conservative = Beats(ret, choice.Conservative.Return);
          const bool beats_aggressive = Beats(ret, choice.Aggressive.Return);
          if (!beats_max && !beats_conservative && !beats_aggressive) continue;

          percent[kStocks] = stocks;
          percent[kBonds] = bonds;
          percent[kZeroCoupon] = zero;
          percent[kTBills] = bills;
          percent[kGold] = gold;
          const double std_dev = static_cast<double>(
              platform::real_sqrt(PortfolioVariance(TableWeights{fraction, percent}, std_devs)));

          if (beats_max) Take(choice.MaximumReturn, percent, ret, std_dev);
          if (beats_conservative && WithinLimit(std_dev, kConservativeRiskLimit))
            Take(choice.Conservative, percent, ret, std_dev);
          if (beats_aggressive && WithinLimit(std_dev, kAggressiveRiskLimit))
            Take(choice.Aggressive, percent, ret, std_dev);
        }
      }
    }
  }
  return choice;
}

}  // namespace drav
