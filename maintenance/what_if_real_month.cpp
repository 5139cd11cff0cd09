#include "maintenance/what_if_real_month.h"

#include <limits>

#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

// The CPI and unemployment of the newest month are entered on the form of
// the month two later.
constexpr int kMonthsOfLag = 2;
constexpr std::int32_t kMonthsNeeded = kMonthsOfLag + 1;

// Reads the month with the highest number at or below `number` into Dra.
RealMonthLoad ReadMonthAtOrBelow(std::int32_t number) {
  DravData.clear();
  Dra.NUMBER = number;
  if (DravData.set_key_at(DraKNumber) != platform::file_error::kNone)
    return RealMonthLoad::kReadFailed;
  const int code = DravData.previous();
  if (code == platform::file_error::kRecordNotAvailable) return RealMonthLoad::kTooFewMonths;
  return code == platform::file_error::kNone ? RealMonthLoad::kLoaded : RealMonthLoad::kReadFailed;
}

// Stores the indicators of Dra that `lagged` selects into LastRealData.
void TakeValues(bool lagged) {
  for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
    if (indicator.lags_two_months != lagged) continue;
    // A field of the record always fits a DECIMAL(7,2).
    [[maybe_unused]] const platform::StoreStatus status =
        LastRealData[indicator.id].store_scaled(indicator.field.scaled(Dra));
  }
}

RealMonthLoad Load(NewestRealMonth& newest) {
  if (DravData.records_file() < kMonthsNeeded) return RealMonthLoad::kTooFewMonths;
  RealMonthLoad load = ReadMonthAtOrBelow(std::numeric_limits<std::int32_t>::max());
  if (load != RealMonthLoad::kLoaded) return load;
  newest.number = Dra.NUMBER;
  newest.name = Dra.MON;
  newest.year = Dra.YEAR;
  TakeValues(false);
  load = ReadMonthAtOrBelow(newest.number - kMonthsOfLag);
  if (load == RealMonthLoad::kLoaded) TakeValues(true);
  return load;
}

}  // namespace

RealMonthLoad LoadLastRealData(NewestRealMonth& newest) {
  newest = NewestRealMonth{};
  for (auto& value : LastRealData) value.clear();
  const RealMonthLoad load = Load(newest);
  if (load != RealMonthLoad::kLoaded) {
    newest = NewestRealMonth{};
    for (auto& value : LastRealData) value.clear();
  }
  DravData.clear();
  return load;
}

}  // namespace drav
