// One model run: the window load and the fifteen predictors, with the
// floating-point faults they raised.
#pragma once

#include <cstdint>

#include "forecast/model_window.h"
#include "platform/real.h"

namespace drav {

struct ModelRun {
  WindowLoad load;
  platform::FpFaults faults;  // division by zero, overflow, invalid operation
  // The forecasts in ForecastResults are usable.
  bool ok() const { return !load.short_window() && !faults.any(); }
};

// LoadForecastData(month) for the current ForecastSource, then every
// predictor. A short window skips the predictors (ForecastResults keep
// their earlier values); callers check ok() before using the forecasts.
ModelRun RunForecastModel(int16_t month);

class MonthlyHistory;

// The same for the real modes with the window taken from `history`
// (LoadForecastWindow).
ModelRun RunForecastModel(int32_t month, const MonthlyHistory& history);

}  // namespace drav
