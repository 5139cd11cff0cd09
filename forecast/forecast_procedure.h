// The forecast procedure and the report routing it shares with the trading
// history and the report viewer.
//
// A forecast or trading-history report is always shown on the screen first:
// the first run prints into a new preview file and shows it in the viewer;
// the viewer's Print runs the same procedure again, which then prints to the
// destination of the settings. These globals carry that routing (in memory
// only; InitForecastRouting gives their start values). ForecastSource, which
// months the model reads, lives with the model (forecast/model_globals.h).
#pragma once

#include <cstdint>

#include "platform/fixed_string.h"

namespace drav {

// 0: the next run of ComputeForecast or TradingHistory is a first run and
// goes to the screen preview; 1: it is the viewer's Print re-run and goes to
// the report destination. Every action that starts a forecast or the trading
// history sets 0; the first run itself sets 1.
extern uint8_t DestinationChosen;

// "SCREEN" asks the next first run for a preview; during the preview the
// preview file's name, which the viewer opens; blank outside a run.
extern platform::FixedString<64> OutputDevice;

// Which procedure the viewer's Print runs again.
inline constexpr int16_t kReportKindForecast = 0;
inline constexpr int16_t kReportKindTradingHistory = 5;
extern int16_t ReportKind;

// The mode's title printed in the report header, centred in 20 characters:
// "Current Forecast", "Historical Forecast" or "What-If Forecast".
extern platform::FixedString<20> ForecastTitle;

// Start values: DestinationChosen 0, OutputDevice and ForecastTitle blank,
// ReportKind 0 (part of the program's module initialisation).
void InitForecastRouting();

// Main menu "Current Forecast": ForecastSource 1, DestinationChosen 0,
// OutputDevice "SCREEN", then ComputeForecast.
void RunCurrentForecast();

// Runs the model for one base month in the mode of ForecastSource and prints
// ForecastReport: a first run to a new preview file shown in the viewer, a
// Print re-run to the report destination.
void ComputeForecast();

}  // namespace drav
