/*
 * Prints the sayings by testing the destination, binding the report to the Say buffer and letting
 * the printing loop walk the file by SayKNumber. The test comes first, so a printer that is not
 * ready ends the job before the file is opened.
 */
#include "maintenance/sayings_printout.h"

#include <cstdint>
#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/print_destination.h"
#include "frame/print_destination_warnings.h"
#include "frame/printing_loop.h"
#include "frame/records.h"
#include "maintenance/sayings_report.h"
#include "platform/report.h"
#include "platform/services.h"

namespace drav {

void PrintSayings() {
  const std::string device = ReportDeviceName(PrintDestination.view());
  if (!PrinterReadyOrWarn(device, OfflineWording::kListing)) return;

  OpenFileChecked(Sayings);
  // The report keeps references to these two locals, so they must stay in scope until the loop
  // ends; every page heading shows this one date and time.
  std::int32_t date = platform::current_date();
  std::int32_t time = platform::current_time();
  platform::Report report(kSayingsReportPageLength);
  BindSayingsReport(report, Say, date, time);

  Sayings.clear();
  if (Sayings.set_key(SayKNumber) != 0) {
    ReportFileError("Could not READ Record");
    return;
  }
  // Every way the walk ends has been shown to the user.
  static_cast<void>(
      RunPrintingLoop(report, device, PrintingWalk{Sayings, kSayingsReportDetail, {}}));
}

}  // namespace drav
