// ReportFileNotice: after a report was added to DATAFILE.TXT, one line that
// says where it went (the file's full path), until the user dismisses it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace drav {

// Fields of the notice, by number.
struct ReportFileNoticeField {
  enum Id : int { kOk = 1 };
};
inline constexpr std::size_t kReportFileNoticeWidth = 74;

// "Report added to " and the path, in lines of kReportFileNoticeWidth: a
// path too long for one line goes on in the next.
std::vector<std::string> ReportFileNoticeLines(std::string_view path);

// The notice with `lines` (at most 18), as wide as the longest, centred,
// with an Ok button (Alt+O) under them.
platform::WindowTemplate ReportFileNoticeWindow(const std::vector<std::string>& lines);

// Shows the notice for `path` and waits for Ok, Enter, Space, Esc or a click.
void ShowReportFileNotice(std::string_view path);

}  // namespace drav
