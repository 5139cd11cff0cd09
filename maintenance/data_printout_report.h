// DataPrintoutReport: the printed listing of monthly data, one line a month.
//
// Structures, numbered as the report engine numbers them:
//   1 page header (4 lines): print date and time, title, column heads;
//   2 detail (1 line): the month in the DRAVDATA record buffer, its values
//     in screen order (dividend %, P/E and gold before CPI and unemployment);
//   3 page footer (3 lines): blank, "Page" and the page number, form feed.
// Page length 58, width 80.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "platform/report.h"

namespace drav {

inline constexpr int kDataPrintoutPageLength = 58;
inline constexpr int kDataPrintoutDetail = 2;

// Adds the three structures to `report` (made with kDataPrintoutPageLength),
// bound to `month`, to the report's own page counter and to the day and time
// numbers `date` and `time`; all must outlive the report.
void BindDataPrintoutReport(platform::Report& report, const MonthlyRecord& month,
                            const int32_t& date, const int32_t& time);

}  // namespace drav
