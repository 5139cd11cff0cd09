/*
 * Reads the monthly file into a vector sorted by month number, then fills model windows from it by
 * binary search. Read must come first: until then the history is empty and a window gets no
 * months.
 */
#include "forecast/model_history.h"

#include <algorithm>

#include "forecast/model_derived.h"
#include "forecast/model_window_fill.h"
#include "frame/file_guard.h"

namespace drav {

void MonthlyHistory::Read() {
  records_.clear();
  OpenFileChecked(DravData);
  static_cast<void>(DravData.set_key(DraKNumber));  // cannot fail on the open file
  while (DravData.next() == 0) records_.push_back(Dra);
}

// With months 60, 61 and 63 stored, month 62 gives 2, so Find(62) sees 61 last and returns null.
std::size_t MonthlyHistory::CountAtOrBelow(int32_t month) const {
  const auto above =
      std::upper_bound(records_.begin(), records_.end(), month,
                       [](int32_t m, const MonthlyRecord& r) { return m < r.NUMBER; });
  return static_cast<std::size_t>(above - records_.begin());
}

const MonthlyRecord* MonthlyHistory::Find(int32_t month) const {
  const std::size_t count = CountAtOrBelow(month);
  if (count == 0 || records_[count - 1].NUMBER != month) return nullptr;
  return &records_[count - 1];
}

WindowLoad LoadForecastWindow(int32_t month, const MonthlyHistory& history) {
  WindowLoad load;
  ClearWindow();
  std::size_t next = history.CountAtOrBelow(month);
  // Walks back from the newest match, so that record becomes element 1; running out early leaves
  // real_months below 63.
  while (load.real_months < kWindowRecords && next > 0) {
    CopyMonth(++load.real_months, history.records()[--next]);
  }
  ComputeModelDerivedValues();
  return load;
}

}  // namespace drav
