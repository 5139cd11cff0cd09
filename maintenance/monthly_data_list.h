// BrowseMonthlyData: the whole-screen list of every month of DRAVDATA,
// newest first, with buttons to add a month (Ins or Add Data), change the
// highlighted month (Enter, a double click or Change), print a range of
// months (Print) and leave (Exit or Esc). "Add New Data" pushes Ins before
// it calls the list, so the form for a new month opens at once.
#pragma once

namespace drav {

// Its window and fields (MonthlyListField) are declared in
// monthly_data_windows.h.
void BrowseMonthlyData();

}  // namespace drav
