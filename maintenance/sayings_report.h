// SayingsReport: the printed list of the famous sayings, three lines each.
//
// Structures, numbered as the report engine numbers them:
//   1 page header (2 lines): title, print date and time;
//   2 detail (3 lines): the saying in the SAYINGS record buffer, its number
//     beside the first line; the sayings follow one another without blank
//     lines;
//   3 page footer (2 lines): "Page" and the page number, form feed.
// Page length 59, width 80: 18 sayings a page.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "platform/report.h"

namespace drav {

inline constexpr int kSayingsReportPageLength = 59;
inline constexpr int kSayingsReportDetail = 2;

// Adds the three structures to `report` (made with kSayingsReportPageLength),
// bound to `saying`, to the report's own page counter and to the day and
// time numbers `date` and `time`; all must outlive the report.
void BindSayingsReport(platform::Report& report, const SayingRecord& saying, const int32_t& date,
                       const int32_t& time);

}  // namespace drav
