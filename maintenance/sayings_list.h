// BrowseSayings: the whole-screen list of the famous sayings in number
// order, under a heading line, with buttons to add a saying (Ins or Insert),
// change the highlighted one (Enter, a double click or Change), print them
// all (Print) and leave (Exit or Esc). On an empty file the form for
// saying 1 opens at once, and cancelling it closes the list.
#pragma once

namespace drav {

// Its window and fields (SayingsListField) are declared in
// sayings_windows.h.
void BrowseSayings();

}  // namespace drav
