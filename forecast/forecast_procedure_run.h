// The computing part of ComputeForecast, without its windows: the base
// month, the label, the model run and the analysis.
#pragma once

#include <array>
#include <string>

#include "forecast/forecast_report.h"

namespace drav {

enum class ForecastPreparation {
  kReady,          // the figures are complete; print the report
  kMonthNotFound,  // historical month not in DRAVDATA: no report, no message
  kRefused,        // no report; `warning` says which month and why
};

struct PreparedForecast {
  ForecastPreparation outcome = ForecastPreparation::kRefused;
  std::array<std::string, 3> warning;  // for Refused
};

// Fills `run` for the mode of ForecastSource. DRAVDATA and, in the what-if
// mode, WHATIF must be open. Sets ForecastTitle.
//  - current and what-if: the base month is the highest DRA:NUMBER by key
//    (not the last record in file order); what-if labels add the highest
//    WHA:NUMBER (0 when WHATIF holds no month);
//  - historical: the month whose DRA:NUMBER is in the DRAVDATA buffer; when
//    it is not found, the buffer is cleared (MonthNotFound).
// A window of fewer than 63 months or a real fault during the run refuses
// the forecast with a warning instead of printing meaningless figures.
PreparedForecast PrepareForecast(ForecastWorkingSet& run);

// SetForecastMonthLabel: the label of month n (DRA:NUMBER from the buffer,
// plus WHA:NUMBER in the what-if mode).
void SetForecastMonthLabel(ForecastWorkingSet& run, int32_t month_number);

}  // namespace drav
