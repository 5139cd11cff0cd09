// The warnings around printing: a parallel printer not ready, a report
// device that cannot be opened or fails.
#pragma once

#include <string_view>

#include "frame/print_destination.h"
#include "platform/report.h"

namespace drav {

// The readiness test: for a parallel printer ("LPT" and a digit) that is not
// ready, the offline warning in `wording` and false; true otherwise.
bool PrinterReadyOrWarn(std::string_view device_name, OfflineWording wording);

// Opens `report` on `device_name`; when the device cannot be opened, a
// warning with the device and the system's reason, and false.
bool OpenReportOrWarn(platform::Report& report, std::string_view device_name);

// Closes `report` when it is open (completing its last page); a device that
// failed while printing gives a warning and false. A report that went to
// the report file (kReportFileName) is followed by the notice that names
// the file's full path, unless nothing was printed.
bool CloseReportOrWarn(platform::Report& report, std::string_view device_name);

}  // namespace drav
