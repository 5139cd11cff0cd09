// ForecastReport: the printed form of one forecast, two pages of 58 lines.
//
// Page 1 holds the predicted values with their changes and direction words,
// page 2 the asset returns and risks, the four portfolios and the advice for
// aggressive traders. The report is bound to the run's working set and to
// the model's shared arrays (ModelMonths, ForecastResults, TraderAdvice) and
// ForecastTitle; it reads them when its structures are printed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "forecast/forecast_analysis.h"
#include "platform/fixed_string.h"
#include "platform/report.h"

namespace drav {

// The working set of one run of ComputeForecast, fresh for each run.
struct ForecastWorkingSet {
  ForecastFigures Figures{};
  int32_t BaseMonthNumber = 0;
  platform::FixedString<3> ForecastMonthName{{' ', ' ', ' '}};
  int16_t ForecastYear = 0;
  std::string ReportDevice;     // where the report goes
  std::string PreviewFileName;  // this run's preview, empty when none
};

// Structure numbers of the two pages; 1 is the page header and 4 the footer,
// which the report prints by itself.
inline constexpr int kForecastValues = 2;      // the forecasts (page 1)
inline constexpr int kForecastAllocation = 3;  // allocation and advice (page 2)

// Builds the report bound to `run`, which must outlive it. Its page counter
// is the report's page().
std::unique_ptr<platform::Report> MakeForecastReport(const ForecastWorkingSet& run);

}  // namespace drav
