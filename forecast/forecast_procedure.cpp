/*
 * Runs one forecast from the user's request to the printed report. RunCurrentForecast sets the
 * routing globals and hands over to ComputeForecast, which opens the data files, has
 * PrepareForecast compute the figures behind a message window, and then either warns or prints.
 * The working set lives for one call, while the mode and routing come from globals that must be
 * set beforehand.
 */
#include "forecast/forecast_procedure.h"

#include "forecast/forecast_procedure_run.h"
#include "forecast/forecast_report.h"
#include "forecast/message_window.h"
#include "forecast/model_globals.h"
#include "forecast/report_device.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/print_destination_warnings.h"
#include "frame/records.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {
namespace {

const platform::WindowTemplate& ComputingForecastTemplate() {
  static const platform::WindowTemplate t = [] {
    platform::WindowTemplate w = MessageWindowFrame();
    w.texts.push_back({2, 18, "Computing Forecast"});
    return w;
  }();
  return t;
}

void Warn(const std::array<std::string, 3>& lines) {
  WarningLines.Set(lines[0], lines[1], lines[2]);
  ShowWarning();
}

// Prints both pages; false when the device could not take them (warned).
bool PrintForecastReport(platform::Report& report, const std::string& device) {
  if (!OpenReportOrWarn(report, device)) return false;
  // A failed write is kept by the report and warned of at its close.
  static_cast<void>(report.print(kForecastValues));
  // Attempted even if the first page failed, because the close reports the failure for both.
  static_cast<void>(report.print(kForecastAllocation));
  return CloseReportOrWarn(report, device);
}

}  // namespace

void RunCurrentForecast() {
  ForecastSource = kSourceCurrent;
  DestinationChosen = 0;
  OutputDevice.assign_cut("SCREEN");
  ComputeForecast();
}

void ComputeForecast() {
  ForecastWorkingSet run;
  std::unique_ptr<platform::Report> report = MakeForecastReport(run);
  platform::Window computing(ComputingForecastTemplate());
  computing.open();
  platform::present_screen();
  OpenFileChecked(DravData);
  // The what-if file is read in this mode only, so the other modes run without it.
  if (ForecastSource == kSourceWhatIf) OpenFileChecked(WhatIf);

  PreparedForecast prepared = PrepareForecast(run);
  // Closed before a warning can appear.
  computing.close();
  // A historical month that was not found ends the run without a message.
  if (prepared.outcome == ForecastPreparation::kRefused) Warn(prepared.warning);
  if (prepared.outcome != ForecastPreparation::kReady) {
    EndRunWithoutReport();
    return;
  }

  PrintAndViewReport([&](const ReportTarget& target) {
    // The target is known only now, after the figures are complete, so device and preview name
    // enter the working set just before printing.
    run.ReportDevice = target.device;
    run.PreviewFileName = target.preview;
    return PrintForecastReport(*report, run.ReportDevice);
  });
  run.PreviewFileName.clear();
}

}  // namespace drav
