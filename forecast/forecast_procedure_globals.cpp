// The report-routing globals of forecast_procedure.h.
#include "forecast/forecast_procedure.h"

namespace drav {

uint8_t DestinationChosen = 0;
platform::FixedString<64> OutputDevice;
int16_t ReportKind = kReportKindForecast;
platform::FixedString<20> ForecastTitle;

// Calling this again returns the routing to its start state, dropping the device name and title of
// an earlier run.
void InitForecastRouting() {
  DestinationChosen = 0;
  OutputDevice.clear();
  ReportKind = kReportKindForecast;
  ForecastTitle.clear();
}

}  // namespace drav
