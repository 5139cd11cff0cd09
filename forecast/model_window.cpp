#include "forecast/model_window.h"

#include <algorithm>

#include "forecast/model_derived.h"
#include "forecast/model_window_fill.h"
#include "frame/file_guard.h"
#include "frame/records.h"

namespace drav {

namespace {

// Positions DRAVDATA in key order so that PREVIOUS reads the last month at
// or below `month`.
void PositionAtMonth(int16_t month) {
  Dra.NUMBER = month;
  static_cast<void>(DravData.set_key_at(DraKNumber));  // cannot fail on the open file
}

}  // namespace

WindowLoad LoadForecastData(int16_t month) {
  WindowLoad load;
  const bool what_if = ForecastSource == kSourceWhatIf;
  OpenFileChecked(DravData);
  ClearWindow();

  long what_if_count = 0;
  if (what_if) {
    OpenFileChecked(WhatIf);
    what_if_count = WhatIf.records_file();
  }

  PositionAtMonth(month);
  while (load.real_months < kWindowRecords && DravData.previous() == 0) {
    CopyMonth(++load.real_months, Dra);
  }
  if (!what_if) {
    PositionAtMonth(month);
    // Puts the base month back into the buffer; the window is complete without it.
    static_cast<void>(DravData.previous());
  }

  if (what_if_count > 0) {
    load.what_if_expected = static_cast<int>(std::min<long>(what_if_count, kSeriesLength));
    static_cast<void>(WhatIf.set_file());  // cannot fail on the open file
    while (load.what_if_months < load.what_if_expected && WhatIf.previous() == 0) {
      CopyMonth(++load.what_if_months, Wha);
    }
  }

  ComputeModelDerivedValues();
  return load;
}

}  // namespace drav
