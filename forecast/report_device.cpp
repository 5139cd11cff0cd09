/*
 * Settles where a report run prints and carries it through to the viewer. ChooseReportDevice fills
 * the target, the caller's callback prints to it, and PrintAndViewReport then shows or deletes the
 * outcome. DestinationChosen and OutputDevice hold the state that tells a first run from a re-run.
 */
#include "forecast/report_device.h"

#include <cstdio>

#include "forecast/forecast_procedure.h"
#include "forecast/forecast_procedure_preview.h"
#include "forecast/report_viewer.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/print_destination.h"

namespace drav {

std::optional<ReportTarget> ChooseReportDevice() {
  ReportTarget target;
  if (DestinationChosen == 1) {
    target.device = ReportDeviceName(PrintDestination.view());
  } else {
    OutputDevice.assign_cut("SCREEN");
    DestinationChosen = 1;
  }
  if (OutputDevice == "SCREEN") {
    std::string error;
    std::optional<std::string> preview = CreatePreviewFile(error);
    if (!preview) {
      WarningLines.Set("The report preview could not be created:", error, "Nothing was printed.");
      ShowWarning();
      OutputDevice.clear();
      return std::nullopt;
    }
    target.preview = *preview;
    target.device = *preview;
    OutputDevice.assign_cut(*preview);
  }
  return target;
}

void PrintAndViewReport(const std::function<bool(const ReportTarget&)>& print) {
  const std::optional<ReportTarget> target = ChooseReportDevice();
  if (!target) return;
  // A re-run has no preview of its own, so even when its printing fails it goes on to the viewer.
  if (!print(*target) && !target->preview.empty()) {
    std::remove(target->preview.c_str());
  } else {
    ViewReportFile();
  }
  OutputDevice.clear();
}

void EndRunWithoutReport() {
  if (DestinationChosen == 0) OutputDevice.clear();
}

}  // namespace drav
