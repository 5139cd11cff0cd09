/*
 * Shows a warning of up to three lines and waits for the answer. The text travels in the shared
 * WarningLines: callers fill it before ShowWarning(), which centres the lines in place and clears
 * them afterwards, so no text carries over into the next warning.
 */
#include "frame/warning_window.h"

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "platform/fixed_string.h"
#include "platform/screen.h"

namespace drav {

namespace {

constexpr std::size_t kWarningWidth = 45;

platform::WindowTemplate MakeWarningWindow() {
  platform::WindowTemplate t;
  t.rows = 9;
  // 45 characters from column 5 end at column 49, leaving four columns on either side.
  t.columns = 53;
  t.attr = 0x4F;
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  t.fields = {
      platform::display_field(WarningField::kLine1, 3, 5, "s45", WarningLines.WarningLine1),
      platform::display_field(WarningField::kLine2, 4, 5, "s45", WarningLines.WarningLine2),
      platform::display_field(WarningField::kLine3, 5, 5, "s45", WarningLines.WarningLine3),
      platform::button_field(WarningField::kOk, 7, 24, "  &Ok  "),
  };
  return t;
}

void CentreLine(platform::FixedString<45>& line) {
  std::string_view text = line.view();
  // In a blank line nothing is found, and the minimum then removes the whole text instead of
  // running past its end.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  line.assign_cut(platform::center_text(text, kWarningWidth));
}

}  // namespace

const platform::WindowTemplate& WarningWindow() {
  static const platform::WindowTemplate window = MakeWarningWindow();
  return window;
}

void ShowWarning() {
  CentreLine(WarningLines.WarningLine1);
  CentreLine(WarningLines.WarningLine2);
  CentreLine(WarningLines.WarningLine3);

  platform::Window window(WarningWindow());
  window.open();
  window.display();
  {
    // The block ends this object's life as soon as accept() returns.
    platform::AnswerWait answer;
    window.accept();
  }

  WarningLines.Clear();
  window.close();
}

}  // namespace drav
