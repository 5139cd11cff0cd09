// UpdateWhatIfData: the form for one what-if month, run by the what-if list
// in add mode (last key Ins: the month after the highest what-if month) or
// change mode (Enter or a double click: the month the list left current).
//
// Beside every entry stands the newest real month's value (LastRealData).
// An entry completed with 0 takes that value, and so does every entry still
// at 0 when the month is stored, so no what-if month feeds zeros to the
// model. Ok stores the month; Cancel and Esc discard a new month and leave
// a changed one as it was, and the other months stay.
//
// The form does not open, and a warning says why, when DRAVDATA holds fewer
// than three months (the CPI and unemployment come from two months before
// the newest) or when a 65th month is asked for (the model takes 64).
//
// The window and its fields (WhatIfFormField) are declared in
// what_if_windows.h.
#pragma once

namespace drav {

void UpdateWhatIfData();

}  // namespace drav
