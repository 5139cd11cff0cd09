/*
 * Draws the export window from fixed screen positions, with its one changing part, the bar, tied
 * to the caller's string: the export rewrites that string and displays the field again, so it must
 * outlive the window.
 */
#include "maintenance/ascii_export_window.h"

namespace drav {

platform::WindowTemplate AsciiExportWindow(std::string& bar) {
  using platform::repeat_text;
  platform::WindowTemplate t;
  t.rows = 14;
  t.columns = 80;
  t.help_id = "Make ASCII";
  t.texts.push_back({1, 1, "╔" + repeat_text("═", 78) + "╗"});
  // The sides only; rows 1 and 14 carry corners around 78 bars, 80 columns in all.
  for (int row = 2; row <= 13; ++row) {
    t.texts.push_back({row, 1, "║"});
    t.texts.push_back({row, 80, "║"});
  }
  t.texts.push_back({14, 1, "╚" + repeat_text("═", 78) + "╝"});
  t.texts.push_back({4, 11, "This routine will create an ASCII file from your data file."});
  t.texts.push_back({5, 11, "It will be called DATAFILE.DAT."});
  t.fields = {
      platform::display_field(AsciiExportField::kBar, 7, 16, "s50", bar),
      platform::button_field(AsciiExportField::kOk, 10, 22, "  &Ok  ", platform::alt_key('O')),
      platform::button_field(AsciiExportField::kExit, 10, 51, "  E&xit ", platform::kEscKey),
  };
  return t;
}

}  // namespace drav
