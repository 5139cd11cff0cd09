/*
 * Lays out the three windows of the baseline adjustment as templates from which the callers build
 * their windows. Fields are tied to the callers' variables: entries land directly in the old and
 * new values, and a changed row, message or bar appears at the next display. Those variables must
 * outlive the window. The refusal window has no fields, so its caller waits for a key instead of
 * an accept turn.
 */
#include "maintenance/baseline_windows.h"

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::display_field;
using platform::entry_field;

platform::WindowTemplate BaselineDialogWindow(platform::FixedString<1>& choice) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Baseline";
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop, 16);
  t.texts.push_back({3, 23, "Enter the index you wish to change."});
  t.texts.push_back({6, 65, "██"});
  using F = BaselineDialogField;
  // The letters "S" and "C" must match those ChosenRebaseSeries compares with; with any other, Ok
  // would find no series and ask for a choice.
  t.fields = {
      platform::radio_field(F::kChoice, choice, {{6, 30, "S & P", "S"}, {6, 43, "C P I", "C"}}),
      button_field(F::kHelp, 12, 16, "  &Help  ", alt_key('H')),
      button_field(F::kOk, 12, 38, "  &Ok  ", alt_key('O')),
      button_field(F::kExit, 12, 56, " E&xit ", platform::kEscKey),
  };
  return t;
}

platform::WindowTemplate ChangeBaseIndexWindow(ChangeBaseIndexShown& shown,
                                               platform::Decimal<7, 2>& old_value,
                                               platform::Decimal<7, 2>& new_value,
                                               std::string& bar) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Change Base Index";
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  t.texts.push_back({2, 3, "Year Mon   Index"});
  t.texts.push_back({3, 29, "Please check the numbers. If you need to fix the"});
  t.texts.push_back({4, 29, "last ones, go back and Edit them. If they are all"});
  t.texts.push_back({5, 29, "wrong, write down one for which you know the"});
  t.texts.push_back({6, 29, "correct number and use this routine again."});
  t.texts.push_back({11, 30, "If zeros are entered or if Old Index equals"});
  t.texts.push_back({12, 30, "NEW Index, NO UPDATE WILL BE MADE!"});
  t.texts.push_back({14, 19, "Enter Number from OLD Index:"});
  t.texts.push_back({15, 19, "Enter Number from NEW Index:"});
  using F = ChangeBaseIndexField;
  // The scale starts one column left of the bar: its 51 characters fill columns 15 to 65 and the
  // bar's 50 cells columns 16 to 65, so both end together.
  t.fields = {
      entry_field(F::kOld, 14, 51, "n7.2", old_value),
      entry_field(F::kNew, 15, 51, "n7.2", new_value),
      button_field(F::kExit, 20, 41, "   E&xit", platform::kEscKey),
      button_field(F::kChangeIndex, 20, 19, "  &Change Index ", alt_key('C')),
      button_field(F::kHelp, 20, 61, "  &Help  ", alt_key('H')),
      display_field(F::kTitle, 9, 33, "s40", shown.title),
      display_field(F::kScale, 22, 15, "s52", shown.scale),
      display_field(F::kBar, 23, 16, "s50", bar),
      display_field(F::kMessage, 24, 11, "s60", shown.message),
  };
  // Row 1 becomes field kRow1 on screen row 3, row 8 field kRow1 + 7 on screen row 10, just under
  // the column heading. The width of 18 is year 4, space 1, month 3, spaces 3 and value 7.
  for (int row = 1; row <= kBaseIndexRows; ++row) {
    t.fields.push_back(display_field(F::kRow1 + row - 1, 2 + row, 3, "s18",
                                     shown.rows[static_cast<std::size_t>(row - 1)]));
  }
  return t;
}

platform::WindowTemplate BaselineRefusalWindow() {
  platform::WindowTemplate t;
  t.rows = 9;
  t.columns = 53;
  t.attr = 0x4F;
  platform::add_block_frame(t, platform::BlockFrameTop::kHalfTop, 8, 52);
  // The shadow: black cells beside and below the box, offset by one; the two
  // corners it leaves take the colour of the window beneath.
  constexpr uint8_t kShadow = 0x08;
  constexpr uint8_t kBeneath = 0x1F;
  // The box takes 8 x 52 of the 9 x 53 cells. Column 53 from row 2 down and row 9 from column 2 to
  // 52 make the shadow, meeting at the lower right.
  for (int row = 2; row <= 9; ++row) t.texts.push_back({row, 53, " ", kShadow});
  t.texts.push_back({9, 2, std::string(51, ' '), kShadow});
  t.texts.push_back({1, 53, " ", kBeneath});
  t.texts.push_back({9, 1, " ", kBeneath});
  t.texts.push_back({2, 23, "WARNING"});
  t.texts.push_back({3, 4, "NO ADJUSTMENT POSSIBLE WITH THE DATA THAT YOU"});
  t.texts.push_back({4, 4, "HAVE ENTERED. EITHER BOTH VALUES WERE THE SAME"});
  t.texts.push_back({5, 4, "OR ONE OR BOTH WERE ZERO."});
  t.texts.push_back({7, 15, "Hit any key to CONTINUE"});
  return t;
}

}  // namespace drav
