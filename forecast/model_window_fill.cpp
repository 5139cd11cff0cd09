/*
 * Clears the model window and writes one monthly record across it. Both operations loop over
 * kMonthlyIndicators, so a series takes part in clearing and in copying through its entry in that
 * table.
 */
#include "forecast/model_window_fill.h"

#include "forecast/model_globals.h"

namespace drav {

void CopyMonth(int k, const MonthlyRecord& r) {
  for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
    // Hundredths into a DECIMAL(7,2) element: always fits, unchanged.
    [[maybe_unused]] const platform::StoreStatus status =
        ModelMonths.of(indicator.id)[k].store_scaled(indicator.field.scaled(r));
  }
}

void ClearWindow() {
  for (int k = 1; k <= kSeriesLength; ++k) {
    for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
      ModelMonths.of(indicator.id)[k].clear();
    }
  }
}

}  // namespace drav
