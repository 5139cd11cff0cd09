#include "forecast/model_window.h"

#include <algorithm>

#include "forecast/model_derived.h"
#include "forecast/model_files.h"
#include "frame/records.h"

namespace drav {

namespace {

// A record field goes into its DECIMAL(7,2) element unchanged.
template <int P>
void CopyField(platform::Decimal<7, 2>& element, const platform::Decimal<P, 2>& field) {
  static_assert(P <= 7);
  [[maybe_unused]] const platform::StoreStatus status = element.store_scaled(field.scaled());
}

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

// Positions DRAVDATA in key order so that PREVIOUS reads the last month at
// or below `month`.
void PositionAtMonth(int16_t month) {
  Dra.NUMBER = month;
  DravData.set_key_at(DraKNumber);
}

}  // namespace

WindowLoad LoadForecastData(int16_t month) {
  WindowLoad load;
  const bool what_if = ForecastSource == kSourceWhatIf;
  const bool data_open = OpenModelFile(DravData);
  ClearWindow();

  long what_if_count = 0;
  if (what_if && OpenModelFile(WhatIf)) what_if_count = WhatIf.records_file();

  if (data_open) {
    PositionAtMonth(month);
    while (load.real_months < kWindowRecords && DravData.previous() == 0) {
      CopyMonth(++load.real_months, Dra);
    }
    if (!what_if) {
      PositionAtMonth(month);
      DravData.previous();
    }
  }

  if (what_if_count > 0) {
    load.what_if_expected = static_cast<int>(std::min<long>(what_if_count, kSeriesLength));
    WhatIf.set_file();
    while (load.what_if_months < load.what_if_expected && WhatIf.previous() == 0) {
      CopyMonth(++load.what_if_months, Wha);
    }
  }

  ComputeModelDerivedValues();
  return load;
}

}  // namespace drav
