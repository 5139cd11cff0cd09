// Window declarations of the baseline adjustment: the dialog that picks the
// series, the window that takes the old and new index values and shows the
// conversion, and the refusal window.
#pragma once

#include <array>
#include <string>

#include "platform/decimal.h"
#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the baseline dialog, by number.
struct BaselineDialogField {
  enum Id : int { kChoice = 1, kHelp, kOk, kExit };
};

// Whole screen, help "Baseline": the radio group on `choice` ("S" the
// S & P 500, "C" the CPI; blank shows neither chosen); Exit is also Esc.
platform::WindowTemplate BaselineDialogWindow(platform::FixedString<1>& choice);

// Fields of the index change window, by number.
struct ChangeBaseIndexField {
  enum Id : int {
    kOld = 1,  // the value on the old index
    kNew,      // the value on the new index
    kExit,
    kChangeIndex,
    kHelp,
    kTitle,    // the series, centred in 40
    kScale,    // 0% 50% 100% over the bar
    kBar,      // 50 cells
    kMessage,  // 60 characters
    kRow1,     // kRow1 .. kRow1 + 7: the eight newest months, oldest at the top
  };
};

// The number of months the index change window shows.
inline constexpr int kBaseIndexRows = 8;

// What the index change window shows besides the entries and the bar.
struct ChangeBaseIndexShown {
  std::array<std::string, kBaseIndexRows> rows;  // year (4), month (3) and value (7), or blank
  std::string title, scale, message;
};

// Whole screen, help "Change Base Index": the entries edit `old_value` and
// `new_value` ("n7.2"), the bar shows `bar`; Exit is also Esc.
platform::WindowTemplate ChangeBaseIndexWindow(ChangeBaseIndexShown& shown,
                                               platform::Decimal<7, 2>& old_value,
                                               platform::Decimal<7, 2>& new_value,
                                               std::string& bar);

// 9 x 53, centred: the framed warning that the values allow no adjustment,
// with its shadow; no fields.
platform::WindowTemplate BaselineRefusalWindow();

}  // namespace drav
