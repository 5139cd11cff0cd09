/*
 * Tells the user which file a report went to: the message is cut into fixed-width lines, the
 * window is sized to fit them, and it stays open until accept() returns.
 */
#include "frame/report_file_notice.h"

#include <algorithm>

#include "platform/keys.h"

namespace drav {
namespace {

constexpr std::size_t kMostLines = 18;

// A window text shows "&&" as "&".
std::string AsWindowText(std::string_view line) {
  std::string text;
  for (char c : line) {
    text += c;
    // Doubled so that a path such as "R&D" is shown as it is.
    if (c == '&') text += '&';
  }
  return text;
}

}  // namespace

std::vector<std::string> ReportFileNoticeLines(std::string_view path) {
  const std::string text = "Report added to " + std::string(path);
  std::vector<std::string> lines;
  // The prefix has 16 characters, so a path of 70 gives 86 in all: one line of 74 and one of 12.
  for (std::size_t at = 0; at < text.size(); at += kReportFileNoticeWidth) {
    lines.push_back(text.substr(at, kReportFileNoticeWidth));
  }
  return lines;
}

platform::WindowTemplate ReportFileNoticeWindow(const std::vector<std::string>& lines) {
  const std::size_t count = std::min(lines.size(), kMostLines);
  std::size_t widest = 20;
  // Measured before ampersands are doubled, because a pair takes one column on the screen.
  for (std::size_t i = 0; i < count; ++i) widest = std::max(widest, lines[i].size());

  platform::WindowTemplate t;
  // A full line of 74 gives 80 columns.
  t.columns = static_cast<int>(widest) + 6;
  t.rows = static_cast<int>(count) + 4;
  t.attr = 0x1F;
  t.boxes = {{1, 1, t.rows, t.columns}};
  for (std::size_t i = 0; i < count; ++i) {
    t.texts.push_back({2 + static_cast<int>(i), 4, AsWindowText(lines[i])});
  }
  t.fields = {platform::button_field(ReportFileNoticeField::kOk, t.rows - 1,
                                     (t.columns - 6) / 2 + 1, "  &Ok  ", platform::alt_key('O'))};
  return t;
}

void ShowReportFileNotice(std::string_view path) {
  platform::Window window(ReportFileNoticeWindow(ReportFileNoticeLines(path)));
  window.open();
  window.display();
  window.accept();
  window.close();
}

}  // namespace drav
