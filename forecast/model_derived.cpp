#include "forecast/model_derived.h"

#include "forecast/model_globals.h"
#include "forecast/model_store.h"

namespace drav {

using platform::Real;

namespace {

// The running-sum mean of x(first..last): every partial sum and the quotient
// are stored into the mean's own type, so a DECIMAL mean rounds each of them
// to its places while a REAL mean keeps a double.
template <int P, int D, typename Term>
void RunningMean(platform::Decimal<P, D>& m, int first, int last, Term x) {
  m.clear();
  for (int k = first; k <= last; ++k) StoreModelDecimal(m, x(k) + m.value());
  StoreModelDecimal(m, m.value() / Real(last - first + 1));
}

template <typename Term>
void RunningMean(double& m, int first, int last, Term x) {
  m = 0;
  for (int k = first; k <= last; ++k) m = static_cast<double>(x(k) + Real(m));
  m = static_cast<double>(Real(m) / Real(last - first + 1));
}

// The same for a two-place mean of a two-place window series: each partial
// sum of two-place values is exact, so it is added in hundredths and only
// the quotient is rounded.
template <int P>
void SeriesMean(platform::Decimal<P, 2>& m, int first, int last, const WindowSeries& s) {
  int64_t hundredths = 0;
  for (int k = first; k <= last; ++k) hundredths += s[k].scaled();
  StoreModelScaled(m, hundredths);
  StoreModelDecimal(m, m.value() / Real(last - first + 1));
}

auto Derived(const DerivedSeries& s) {
  return [&s](int k) { return Real(s[k]); };
}

}  // namespace

void ComputeModelDerivedValues() {
  const ModelMonthSeries& w = ModelMonths;
  for (int k = 1; k <= kDerivedLength; ++k) {
    ModelCpiRatio[k] = 0;
    ModelInflation[k] = 0;
  }
  for (int k = 1; k <= kDerivedFilled; ++k) {
    ModelCpiRatio[k] = static_cast<double>(w.CPI[k + 2].value() / w.CPI[k + 14].value());
    ModelInflation[k] =
        static_cast<double>(w.CPI[k + 2].value() / w.CPI[k + 14].value() * Real(100) - Real(100));
  }
  StoreModelDecimal(CurrentInflation, w.CPI[3].value() / w.CPI[15].value() * Real(100) - Real(100));

  ModelAverageValues& a = ModelAverages;
  SeriesMean(a.Avg3SPDIVM, 1, 3, w.SPDIVM);
  RunningMean(a.Avg3CpiRatio, 1, 3, Derived(ModelCpiRatio));
  SeriesMean(a.Avg3CPI, 3, 5, w.CPI);
  SeriesMean(a.Avg3GOLD, 1, 3, w.GOLD);
  SeriesMean(a.Avg6TBILL, 1, 6, w.TBILL);
  SeriesMean(a.Avg6TBOND, 1, 6, w.TBOND);
  SeriesMean(a.Avg12SPDIVM, 1, 12, w.SPDIVM);
  RunningMean(a.Avg12CpiRatio, 1, 12, Derived(ModelCpiRatio));
  SeriesMean(a.Avg12UNEMP, 3, 14, w.UNEMP);
  SeriesMean(a.Avg12TBOND, 1, 12, w.TBOND);
  SeriesMean(a.Avg12GOLD, 1, 12, w.GOLD);
  SeriesMean(a.Avg24TBILL, 1, 24, w.TBILL);
  SeriesMean(a.Avg24TBOND, 1, 24, w.TBOND);
  SeriesMean(a.Avg24SPDIVM, 1, 24, w.SPDIVM);
  SeriesMean(a.Avg24UNEMP, 3, 26, w.UNEMP);
  SeriesMean(a.Avg24S_P500, 1, 24, w.S_P500);
  SeriesMean(a.Avg48SPDIVM, 1, 48, w.SPDIVM);
  RunningMean(a.Avg48CpiRatio, 1, 48, Derived(ModelCpiRatio));
  RunningMean(a.Avg48Inflation, 1, 48, Derived(ModelInflation));
  SeriesMean(a.Avg48CPI, 3, 50, w.CPI);
  SeriesMean(a.Avg48TBOND, 1, 48, w.TBOND);
  SeriesMean(a.Avg48S_P500, 1, 48, w.S_P500);
  SeriesMean(a.Avg48UNEMP, 3, 50, w.UNEMP);
}

}  // namespace drav
