/*
 * Builds the window templates of the asset maxima, opening screen and printer forms. Each function
 * places its texts, adds a block frame and ties its fields to the variable passed in, so choices
 * and typed values reach the caller's object without a copying step here.
 */
#include "maintenance/settings_windows.h"

#include <string>
#include <vector>

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::entry_field;
using platform::radio_field;

namespace {

constexpr uint8_t kTitleLetterColour = 0x1E;  // the printer form's first letter

// "Maximum percentage of Gold" padded with dots to 39 characters and ended
// by ":", so that every colon stands in the same column.
std::string MaximumLabel(std::string_view name) {
  std::string label(name);
  // The resize pads a short name and would cut one longer than 39 characters. "Maximum percentage
  // of Gold" has 26 characters and gets 13 dots; the Zero Coupon Bonds label has exactly 39 and
  // gets none. With the colon a label runs from column 19 to 58, just short of the entries at
  // column 60.
  label.resize(39, '.');
  return label + ":";
}

}  // namespace

platform::WindowTemplate AssetLimitsWindow(AssetLimits& limits) {
  using F = AssetLimitsField;
  platform::WindowTemplate t;
  t.rows = 17;
  t.columns = 80;
  t.help_id = "Assets";
  // The default percentages are written out in this text, so a change to the kDefault constants of
  // the settings record must be repeated here, and in the same way the label rows 8 to 11 must
  // match the entry rows below.
  t.texts = {
      {3, 6, "For your portfolio, enter the MAXIMUM PERCENTAGES allowed for each of"},
      {4, 6, "the following assets. The Default values are Gold 10%, Stocks 100%,"},
      {5, 6, "Bonds 100% and Zero Coupon Bonds 50%."},
      {8, 19, MaximumLabel("Maximum percentage of Gold")},
      {9, 19, MaximumLabel("Maximum percentage of Stocks")},
      {10, 19, MaximumLabel("Maximun percentage of Bonds")},
      {11, 19, MaximumLabel("Maximum percentage of Zero Coupon Bonds")},
  };
  platform::add_block_frame(t, platform::BlockFrameTop::kHalfTop);
  // Ok answers to Alt-O rather than Enter, while Cancel takes Esc.
  t.fields = {
      entry_field(F::kGold, 8, 60, "n3", limits.gold),
      entry_field(F::kStocks, 9, 60, "n3", limits.stocks),
      entry_field(F::kBonds, 10, 60, "n3", limits.bonds),
      entry_field(F::kZero, 11, 60, "n3", limits.zero),
      button_field(F::kOk, 14, 5, " &Ok Accept Choices |", alt_key('O')),
      button_field(F::kRestoreDefaults, 14, 29, " &Restore Defaults |", alt_key('R')),
      button_field(F::kCancel, 14, 54, "  &Cancel |", platform::kEscKey),
      button_field(F::kHelp, 14, 69, " &Help |", alt_key('H')),
  };
  return t;
}

platform::WindowTemplate OpeningScreenWindow(platform::FixedString<1>& oscreen) {
  using F = OpeningScreenField;
  platform::WindowTemplate t;
  t.rows = 16;
  t.columns = 61;
  t.help_id = "Set Screen";
  t.texts = {
      {4, 12, "This will allow you to stop the opening"},
      {5, 12, "screen from displaying."},
      {7, 12, "Opening Screen On ?"},
  };
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  // Each option gives its place, the word shown and the value stored: choosing "Yes" puts "Y" into
  // oscreen.
  t.fields = {
      radio_field(F::kNotice, oscreen, {{7, 35, "Yes", "Y"}, {7, 44, "No", "N"}}),
      button_field(F::kOk, 13, 28, "  &Ok  ", platform::kEscKey),
  };
  return t;
}

platform::WindowTemplate OutputDestinationWindow(platform::FixedString<6>& destination) {
  using F = OutputDestinationField;
  platform::WindowTemplate t;
  t.rows = 14;
  t.columns = 48;
  t.help_id = "Set Printer";
  t.boxes = {{4, 3, 8, 46}};
  // The title is split so that its first letter can have its own colour; columns 5 and 6 adjoin,
  // so the two pieces read as one word.
  t.texts = {
      {2, 5, "S", kTitleLetterColour},
      {2, 6, "elect output for DRAV Program."},
      {4, 5, "Destination:"},
      {7, 16, "file name = 'DATAFILE.TXT'"},
  };
  platform::add_block_frame(t, platform::BlockFrameTop::kHalfTop);
  std::vector<platform::RadioOption> options;
  for (int port = 1; port <= 4; ++port) {
    // Options stand 10 columns apart: ports 1 to 4 fall on columns 6, 16, 26 and 36.
    const int column = 6 + 10 * (port - 1);
    options.push_back({5, column, "LPT" + std::to_string(port), "LPT" + std::to_string(port)});
  }
  // The same columns are used one row lower, so COM2 stands under LPT2 at column 16. Label and
  // stored value are the same string, and its four characters fit the six of the destination.
  for (int port = 1; port <= 4; ++port) {
    const int column = 6 + 10 * (port - 1);
    options.push_back({6, column, "COM" + std::to_string(port), "COM" + std::to_string(port)});
  }
  // FILE sits at column 6 of row 7, to the left of the file name text at column 16.
  options.push_back({7, 6, "FILE", "FILE"});
  t.fields = {
      radio_field(F::kDestination, destination, std::move(options)),
      button_field(F::kOk, 12, 13, "  &Ok  |", platform::kEnterKey),
      button_field(F::kExit, 12, 26, " E&xit  |", platform::kEscKey),
  };
  return t;
}

}  // namespace drav
