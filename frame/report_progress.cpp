/*
 * Shows how far a report has got, in a window that takes no input. Its two display fields are
 * bound to members, so new counters are stored first and the window is then displayed again.
 */
#include "frame/report_progress.h"

#include "platform/screen.h"

namespace drav {
namespace {

// Fields of the progress window, by number.
struct ProgressField {
  enum Id : int { kPage = 1, kLine };
};

platform::WindowTemplate ProgressWindow(int16_t& page, uint8_t& line) {
  platform::WindowTemplate w;
  w.rows = 6;
  w.columns = 22;
  w.attr = 0x1F;
  platform::add_block_frame(w, platform::BlockFrameTop::kHalfTop);
  w.texts.push_back({2, 4, "Generating Report"});
  w.texts.push_back({4, 5, "Page:"});
  w.texts.push_back({5, 5, "Line:"});
  w.fields = {platform::display_field(ProgressField::kPage, 4, 10, "n6", page),
              platform::display_field(ProgressField::kLine, 5, 13, "n3", line)};
  return w;
}

}  // namespace

// page_ and line_ are declared before window_, so both are already zero when the window is built
// on them.
ReportProgressWindow::ReportProgressWindow() : window_(ProgressWindow(page_, line_)) {}

void ReportProgressWindow::Open() {
  window_.open();
  platform::present_screen();
}

void ReportProgressWindow::Close() { window_.close(); }

void ReportProgressWindow::Show(int page, int line) {
  page_ = static_cast<int16_t>(page);
  // The line counter holds 0 to 255; 256 would show as 0.
  line_ = static_cast<uint8_t>(line);
  window_.display();
  platform::present_screen();
}

}  // namespace drav
