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
// Fields: 1-2 warning lines, 3 action line, 4-10 the seven market values of
// X (S&P 500, prime, T-bill, T-bond, dividend %, P/E, gold), 11-12 CPI and
// unemployment of X - 2, 13-31 labels and previous values, 32 Ok, 33
// Cancel, 34 Help.
#pragma once

namespace drav {

void UpdateMonthlyData();

// Field numbers of the form that callers and tests refer to.
inline constexpr int kMonthlyFormFirstEntry = 4;
inline constexpr int kMonthlyFormGoldField = 10;
inline constexpr int kMonthlyFormCpiField = 11;
inline constexpr int kMonthlyFormUnempField = 12;
inline constexpr int kMonthlyFormOkField = 32;
inline constexpr int kMonthlyFormCancelField = 33;
inline constexpr int kMonthlyFormHelpField = 34;

}  // namespace drav
