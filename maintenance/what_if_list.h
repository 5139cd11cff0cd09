// BrowseWhatIfData: the whole-screen list of the what-if months, the
// imagined months after the newest real month that the what-if forecast
// lays over the model's window. The list starts empty, so it opens the form
// for what-if month 1 at once; cancelling that form closes the list.
//
// Add Record (or Ins) adds the next month, Change (Enter, a double click)
// corrects the highlighted one, View Forecast runs the what-if forecast and
// leaves the list with the months kept in WHATIF (until the list is opened
// again or the program starts again); Exit (Esc) empties WHATIF and leaves.
#pragma once

namespace drav {

// Its window and fields (WhatIfListField) are declared in what_if_windows.h.
void BrowseWhatIfData();

}  // namespace drav
