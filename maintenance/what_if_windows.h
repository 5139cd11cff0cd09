// Window declarations of the what-if screens: the list of what-if months and
// the form for one of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/monthly_indicators.h"
#include "maintenance/what_if_real_month.h"
#include "platform/memory_queue.h"
#include "platform/window.h"

namespace drav {

// Fields of the what-if list, by number.
struct WhatIfListField {
  enum Id : int { kList = 1, kAddRecord, kChange, kExit, kHelp, kViewForecast };
};

// Whole screen, help "What If": the list shows `rows` (12 rows of 78); Exit
// is also Esc.
platform::WindowTemplate WhatIfListWindow(platform::MemoryQueue& rows);

// Fields of the what-if form, by number.
struct WhatIfFormField {
  enum Id : int {
    kMonth = 1,  // the what-if month: name, year and count after the newest real month
    kYear = 2,
    kNumber = 3,
    kRealNumber = 4,  // the newest real month: number, name and year
    kRealMonth = 5,
    kRealYear = 6,
    kRealSp500 = 7,  // 7-15 LastRealData, in screen order
    kRealPrime = 8,
    kRealTBill = 9,
    kRealTBond = 10,
    kRealDividend = 11,
    kRealPe = 12,
    kRealGold = 13,
    kRealCpi = 14,
    kRealUnemp = 15,
    kSp500 = 16,  // 16-24 the entries of Wha, in the same order
    kPrime = 17,
    kTBill = 18,
    kTBond = 19,
    kDividend = 20,
    kPe = 21,
    kGold = 22,
    kCpi = 23,
    kUnemp = 24,
    kActionLine = 25,
    kOk = 26,
    kCancel = 27,
    kHelp = 28,
  };
};

// One line of the form: its label, the entry and beside it the newest real
// value of the same indicator.
struct WhatIfFormLine {
  WhatIfFormField::Id entry;
  Indicator::Id indicator;
  int row;
  const char* label;  // a window text: "&&" shows as "&"
  WhatIfFormField::Id real;
};

// The nine lines in screen order: the seven market values, then CPI and
// unemployment (which lag the month by two).
inline constexpr std::array<WhatIfFormLine, kIndicatorCount> kWhatIfFormLines = {{
    {WhatIfFormField::kSp500, Indicator::kSp500, 7, "S && P 500 Close",
     WhatIfFormField::kRealSp500},
    {WhatIfFormField::kPrime, Indicator::kPrime, 8, "Prime Rate", WhatIfFormField::kRealPrime},
    {WhatIfFormField::kTBill, Indicator::kTBill, 9, "90 Day Treasury Bill Rate",
     WhatIfFormField::kRealTBill},
    {WhatIfFormField::kTBond, Indicator::kTBond, 10, "30 Year Treasury Bond Rate",
     WhatIfFormField::kRealTBond},
    {WhatIfFormField::kDividend, Indicator::kDividend, 11, "S && P Dividend Percentage",
     WhatIfFormField::kRealDividend},
    {WhatIfFormField::kPe, Indicator::kPe, 12, "S && P P/E Ratio", WhatIfFormField::kRealPe},
    {WhatIfFormField::kGold, Indicator::kGold, 13, "Gold", WhatIfFormField::kRealGold},
    {WhatIfFormField::kCpi, Indicator::kCpi, 15, "Previous Month's CPI", WhatIfFormField::kRealCpi},
    {WhatIfFormField::kUnemp, Indicator::kUnemp, 16, "Previous Month's Unemployment",
     WhatIfFormField::kRealUnemp},
}};

// Whole screen, help "What If Data": the what-if month is Wha, the values
// beside it LastRealData and `newest`; field 25 shows `action_line`.
platform::WindowTemplate WhatIfFormWindow(std::string& action_line, NewestRealMonth& newest);

}  // namespace drav
