// PrintDataReport: prints the months from a LOW to a HIGH month number (the
// "#" column of the monthly list), in month order, to the print destination.
//
// The user types LOW and HIGH in a small window; completing HIGH below LOW
// puts the focus back on HIGH; Ok prints (with LOW above HIGH nothing is
// printed), Cancel or Esc leaves. A parallel printer that is not ready gets
// the offline warning and nothing is printed. Printing runs under the
// progress window and stops on Esc, the page in progress completed.
#pragma once

namespace drav {

void PrintDataReport();

// Field numbers of the selection window.
inline constexpr int kPrintLowField = 1;
inline constexpr int kPrintHighField = 2;
inline constexpr int kPrintOkField = 3;
inline constexpr int kPrintCancelField = 4;

}  // namespace drav
