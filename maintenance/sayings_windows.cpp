/*
 * Builds the window templates of the sayings list and the saying form. The fields are tied to the
 * objects passed in, so the list shows the caller's row queue and the form works on the caller's
 * record.
 */
#include "maintenance/sayings_windows.h"

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::display_field;
using platform::entry_field;

platform::WindowTemplate SayingsListWindow(platform::MemoryQueue& rows) {
  using F = SayingsListField;
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Sayings";
  t.texts = {{3, 31, "Famous Sayings List"}};
  // The list takes rows 4 to 20 and columns 10 to 77, which keeps it clear of the buttons on row
  // 23.
  t.fields = {
      platform::list_field(F::kList, 4, 10, 17, static_cast<int>(kSayingsRowWidth), rows),
      button_field(F::kInsert, 23, 10, "  &Insert  |", platform::kInsKey),
      button_field(F::kChange, 23, 24, "  &Change  |"),
      button_field(F::kPrint, 23, 38, " &Print  ", alt_key('P')),
      button_field(F::kExit, 23, 51, "  E&xit  |", platform::kEscKey),
      button_field(F::kHelp, 23, 64, " &Help |", alt_key('H')),
  };
  return t;
}

platform::WindowTemplate SayingFormWindow(std::string& action_line, SayingRecord& saying) {
  using F = SayingFormField;
  platform::WindowTemplate t;
  t.rows = 12;
  t.columns = 66;
  t.help_id = "Sayings";
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  t.texts.push_back({4, 3, "Number:"});
  // The number is a display field, so the key cannot be typed over. A line of 62 characters from
  // column 3 ends at column 64 of 66, inside the frame. The "s30" picture matches the action line
  // width set by the form.
  t.fields = {
      display_field(F::kActionLine, 2, 19, "s30", action_line),
      display_field(F::kNumber, 4, 10, "n3", saying.NUMBER),
      entry_field(F::kLine1, 5, 3, "s62", saying.LINE1),
      entry_field(F::kLine2, 6, 3, "s62", saying.LINE2),
      entry_field(F::kLine3, 7, 3, "s62", saying.LINE3),
      button_field(F::kOk, 9, 19, "  &Ok  |", platform::kEnterKey),
      button_field(F::kCancel, 9, 39, " &Cancel ", alt_key('C')),
  };
  return t;
}

}  // namespace drav
