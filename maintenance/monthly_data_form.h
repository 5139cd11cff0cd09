// UpdateMonthlyData: the form for one month X of DRAVDATA, run by the monthly
// data list in add mode (last key Ins: a new month after the newest) or
// change mode (Enter or a double click: the month the list left current).
//
// Beside every market value the form shows the value of the month before;
// an entry left at 0 takes that value and an entry more than 10 % away from
// it brings a warning (the value stays as typed). CPI and unemployment are
// published two months late, so the form takes them for X - 2: its CPI and
// unemployment entries hold X - 2's values, are compared with X - 3's and
// are written into X - 2 at completion, in one transaction with X, which
// keeps 0 (new month) or its own values (changed month).
//
// A month is never deleted unless the user asks: Ok refuses a month with a
// 0 market value (a warning names the field and the focus goes to it), and
// only the leftover of an interrupted new month is removed when the form
// starts. Cancel, Esc and an interrupt discard a new month.
//
// The window and its fields (MonthlyFormField) are declared in
// monthly_data_windows.h.
#pragma once

namespace drav {

void UpdateMonthlyData();

}  // namespace drav
