#include "forecast/model_window_fill.h"

#include "forecast/model_globals.h"

namespace drav {
namespace {

// A record field goes into its DECIMAL(7,2) element unchanged.
template <int P>
void CopyField(platform::Decimal<7, 2>& element, const platform::Decimal<P, 2>& field) {
  static_assert(P <= 7);
  if constexpr (P == 7) {
    element = field;
  } else {
    [[maybe_unused]] const platform::StoreStatus status = element.store_scaled(field.scaled());
  }
}

}  // namespace

void CopyMonth(int k, const MonthlyRecord& r) {
  ModelMonthSeries& w = ModelMonths;
  CopyField(w.S_P500[k], r.S_P500);
  CopyField(w.PRIME[k], r.PRIME);
  CopyField(w.TBILL[k], r.TBILL);
  CopyField(w.TBOND[k], r.TBOND);
  CopyField(w.SPDIVM[k], r.SPDIVM);
  CopyField(w.SPPEM[k], r.SPPEM);
  CopyField(w.GOLD[k], r.GOLD);
  CopyField(w.CPI[k], r.CPI);
  CopyField(w.UNEMP[k], r.UNEMP);
}

void ClearWindow() {
  ModelMonthSeries& w = ModelMonths;
  for (int k = 1; k <= kSeriesLength; ++k) {
    for (WindowSeries* s : {&w.S_P500, &w.PRIME, &w.TBILL, &w.TBOND, &w.SPDIVM, &w.SPPEM, &w.GOLD,
                            &w.CPI, &w.UNEMP}) {
      (*s)[k].clear();
    }
  }
}

}  // namespace drav
