// The printing loop of the listings (data printout, sayings list): a report
// printed record by record under ReportProgressWindow, stopped by Esc.
//
// The caller has applied the destination rule and the readiness test, opened
// the walked file (OpenFileChecked), cleared its buffer and set the walk's
// order; the detail is bound to the record buffer.
#pragma once

#include <functional>
#include <string_view>

#include "platform/keyed_file.h"
#include "platform/report.h"

namespace drav {

struct PrintingWalk {
  platform::KeyedFile& file;         // read by NEXT
  int detail = 2;                    // structure printed for each record
  std::function<bool()> beyond_end;  // the record just read lies past the walk (may be empty)
};

enum class PrintingOutcome {
  kCompleted,     // every record of the walk printed
  kStopped,       // Esc: the page in progress was completed with its footer
  kReadFailed,    // a read error other than the end of the file (reported)
  kDeviceFailed,  // the device could not be opened or failed (reported)
};

// Opens `report` on `device_name`, opens the progress window and prints the
// walk: NEXT until the end of the file (33) or a record beyond the walk's
// end. Keys typed meanwhile are read; Esc stops, others are dropped. On
// every way out the window is closed and the report closed, its last page
// completed.
PrintingOutcome RunPrintingLoop(platform::Report& report, std::string_view device_name,
                                const PrintingWalk& walk);

}  // namespace drav
