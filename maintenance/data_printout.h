// PrintDataReport: prints the months from a LOW to a HIGH month number (the
// "#" column of the monthly list), in month order, to the print destination.
//
// The user types LOW and HIGH in a small window; completing HIGH below LOW
// puts the focus back on HIGH; Ok prints, except that with HIGH below LOW it
// is refused with a message and the focus goes to HIGH; Cancel or Esc
// leaves. A parallel printer that is not ready gets the offline warning and
// nothing is printed. Printing runs under the progress window and stops on
// Esc, the page in progress completed.
#pragma once

namespace drav {

// The selection window and its fields (PrintSelectionField) are declared in
// monthly_data_windows.h.
void PrintDataReport();

}  // namespace drav
