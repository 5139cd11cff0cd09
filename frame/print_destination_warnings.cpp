/*
 * Wraps the steps of printing a report so that a failure shows a warning and comes back as false.
 * The warnings here pass through Warn, which overwrites the shared WarningLines before showing
 * them.
 */
#include "frame/print_destination_warnings.h"

#include <filesystem>
#include <system_error>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/report_file_notice.h"
#include "platform/print_device.h"

namespace drav {
namespace {

void Warn(const std::array<std::string, 3>& lines) {
  WarningLines.Set(lines[0], lines[1], lines[2]);
  ShowWarning();
}

}  // namespace

bool PrinterReadyOrWarn(std::string_view device_name, OfflineWording wording) {
  if (!IsParallelPrinter(device_name) || platform::device_ready(device_name)) return true;
  Warn(OfflineWarningLines(wording));
  return false;
}

bool OpenReportOrWarn(platform::Report& report, std::string_view device_name) {
  if (report.open(device_name)) return true;
  Warn(DeviceFailureLines(device_name, report.error(), false));
  return false;
}

bool CloseReportOrWarn(platform::Report& report, std::string_view device_name) {
  if (!report.is_open()) return true;
  if (!report.close()) {
    Warn(DeviceFailureLines(device_name, report.error(), true));
    return false;
  }
  // A page count of 0 means nothing was printed, so there is no output to point the user to.
  if (device_name == kReportFileName && report.page() > 0) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(kReportFileName, ec);
    // The error_code overload reports a failed path lookup in ec, and the bare file name is shown
    // then.
    ShowReportFileNotice(ec ? std::string(kReportFileName) : file.string());
  }
  return true;
}

}  // namespace drav
