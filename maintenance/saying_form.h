// UpdateSaying: the form for one saying of SAYINGS, run by the sayings list
// in add mode (last key Ins) or change mode (Enter or a double click: the
// saying the list left current).
//
// A new saying takes the number after the highest, and is in the file with
// blank lines from the moment the form opens: Ok (or Enter) stores the
// typed lines, Cancel, Esc and an interrupt of the program delete it again,
// so numbers run 1, 2, 3 ... without a gap and no blank saying is left for
// the welcome window. A changed saying is written only by Ok. The three
// lines are free text; all blank is allowed.
//
// The window and its fields (SayingFormField) are declared in
// sayings_windows.h.
#pragma once

namespace drav {

void UpdateSaying();

}  // namespace drav
