/*
 * Prints a file record by record until it ends, a limit is passed, Esc is pressed or something
 * fails. Walk only returns the outcome; RunPrintingLoop closes the window and the report
 * afterwards, so each exit from the loop gets the same clean-up.
 */
#include "frame/printing_loop.h"

#include "frame/file_guard.h"
#include "frame/print_destination_warnings.h"
#include "frame/report_progress.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {
namespace {

PrintingOutcome Walk(platform::Report& report, const PrintingWalk& walk,
                     ReportProgressWindow& progress) {
  for (;;) {
    int code = walk.file.next();
    if (code == platform::file_error::kRecordNotAvailable) return PrintingOutcome::kCompleted;
    if (code != 0) {
      ReportFileError("Could not READ Record");
      return PrintingOutcome::kReadFailed;
    }
    // Asked after the read because it judges the record now in the buffer, and before printing so
    // that this record is left out.
    if (walk.beyond_end && walk.beyond_end()) return PrintingOutcome::kCompleted;
    if (!report.print(walk.detail)) return PrintingOutcome::kDeviceFailed;
    progress.Show(report.page(), report.line());
    while (platform::key_waiting())
      if (platform::read_key() == platform::kEscKey) return PrintingOutcome::kStopped;
  }
}

}  // namespace

PrintingOutcome RunPrintingLoop(platform::Report& report, std::string_view device_name,
                                const PrintingWalk& walk) {
  if (!OpenReportOrWarn(report, device_name)) return PrintingOutcome::kDeviceFailed;
  ReportProgressWindow progress;
  progress.Open();
  progress.Show(report.page(), report.line());
  PrintingOutcome outcome = Walk(report, walk, progress);
  progress.Close();
  // A failure while finishing the last page overrides even kCompleted or kStopped.
  if (!CloseReportOrWarn(report, device_name)) outcome = PrintingOutcome::kDeviceFailed;
  return outcome;
}

}  // namespace drav
