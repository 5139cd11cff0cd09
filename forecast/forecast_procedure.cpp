#include "forecast/forecast_procedure.h"

#include <cstdio>

#include "forecast/forecast_procedure_run.h"
#include "forecast/forecast_report.h"
#include "forecast/model_globals.h"
#include "forecast/report_device.h"
#include "forecast/report_viewer.h"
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
    platform::WindowTemplate w;
    w.rows = 3;
    w.columns = 52;
    w.attr = 0x4F;
    w.texts = {{1, 1, "█" + platform::repeat_text("▀", 50) + "█"},
               {2, 1, "█"},
               {2, 18, "Computing Forecast"},
               {2, 52, "█"},
               {3, 1, "█" + platform::repeat_text("▄", 50) + "█"}};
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
  report.print(kForecastValues);
  report.print(kForecastAllocation);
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
  if (ForecastSource == kSourceWhatIf) OpenFileChecked(WhatIf);

  PreparedForecast prepared = PrepareForecast(run);
  computing.close();
  if (prepared.outcome == ForecastPreparation::Refused) Warn(prepared.warning);
  if (prepared.outcome != ForecastPreparation::Ready) {
    if (DestinationChosen == 0) OutputDevice.clear();
    return;
  }

  const std::optional<ReportTarget> target = ChooseReportDevice();
  if (!target) return;
  run.ReportDevice = target->device;
  run.PreviewFileName = target->preview;

  bool printed = PrintForecastReport(*report, run.ReportDevice);
  if (!printed && !run.PreviewFileName.empty()) {
    // A preview that could not be written is not shown.
    std::remove(run.PreviewFileName.c_str());
  } else {
    ViewReportFile();
  }
  run.PreviewFileName.clear();
  OutputDevice.clear();
}

}  // namespace drav
