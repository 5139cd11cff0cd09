// ViewReportFile: the report viewer for a preview file.
//
// Shows the file named by OutputDevice in a scrolling list that fills the
// screen. Done closes it; Print runs the report procedure again (ReportKind:
// the forecast or the trading history), which then prints to the report
// destination. Either way the preview file is deleted when the viewer
// closes, and so is one that cannot be opened (after the file-error box). A
// blank OutputDevice shows nothing.
#pragma once

#include <cstdint>

namespace drav {

// Files larger than this get the "large file" warning before loading.
inline constexpr std::int64_t kLargePreviewBytes = 153600;

void ViewReportFile();

}  // namespace drav
