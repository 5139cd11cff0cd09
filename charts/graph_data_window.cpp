/*
 * Builds the progress window and changes what it shows. The window's fields are tied to two
 * globals, so the setters just write those, and the change appears when Show redisplays the
 * fields. Open comes first, then the setters and Show as often as needed, then Close.
 */
#include "charts/graph_data_window.h"

#include "frame/globals.h"
#include "frame/progress_bar.h"

namespace drav {

platform::WindowTemplate GraphDataProgressWindow(platform::FixedString<13>& message,
                                                 std::string& bar) {
  platform::WindowTemplate w;
  w.rows = 5;
  w.columns = 80;
  w.attr = 0x1F;
  platform::add_block_frame(w, platform::BlockFrameTop::kHalfTop);
  w.texts.push_back({2, 29, "Setting up Graphic Data"});
  w.fields = {platform::display_field(GraphDataProgressField::kMessage, 4, 9, "s13", message),
              platform::display_field(GraphDataProgressField::kBar, 4, 23, "s50", bar)};
  return w;
}

GraphDataProgress::GraphDataProgress()
    : window_(GraphDataProgressWindow(ProgressMessage, ProgressBar)) {}

void GraphDataProgress::Open() {
  window_.open();
  window_.display();
}

void GraphDataProgress::Close() { window_.close(); }

// A name such as "% 12mo Change" already fills all 13 characters of the field.
void GraphDataProgress::SetMessage(std::string_view text) { ProgressMessage.assign_cut(text); }

void GraphDataProgress::SetBar(int cells) {
  ProgressLength = cells;
  ProgressBar = ProgressBarText(cells, kProgressFullBlock, kProgressLightShade);
}

void GraphDataProgress::SetCountedBar(long count, long total) {
  ProgressCount = static_cast<int32_t>(count);
  SetBar(ProgressFilledCells(count, total));
}

// Leaves the bar empty, unlike SetBar(0), which draws 50 light shades; ProgressLength and
// ProgressCount keep their last values.
void GraphDataProgress::BlankBar() { ProgressBar.clear(); }

void GraphDataProgress::Show() { window_.display(); }

}  // namespace drav
