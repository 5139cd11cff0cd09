// BrowseMonthlyData: the whole-screen list of every month of DRAVDATA,
// newest first, with buttons to add a month (Ins or Add Data), change the
// highlighted month (Enter, a double click or Change), print a range of
// months (Print) and leave (Exit or Esc). "Add New Data" pushes Ins before
// it calls the list, so the form for a new month opens at once.
#pragma once

namespace drav {

void BrowseMonthlyData();

// Buttons of the list window.
inline constexpr int kMonthlyListAddButton = 2;
inline constexpr int kMonthlyListChangeButton = 3;
inline constexpr int kMonthlyListPrintButton = 4;
inline constexpr int kMonthlyListHelpButton = 5;
inline constexpr int kMonthlyListExitButton = 6;

}  // namespace drav
