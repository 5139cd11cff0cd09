/*
 * Describes the sayings report as a header, a detail and a footer, and hands them to the report
 * engine. The fields are lambdas over references, so they take their values when they are called,
 * not when they are bound: each detail shows whatever record is then in the buffer.
 */
#include "maintenance/sayings_report.h"

#include <string>

#include "platform/calendar.h"
#include "platform/picture.h"

namespace drav {

using platform::ReportStructure;

void BindSayingsReport(platform::Report& report, const SayingRecord& saying, const int32_t& date,
                       const int32_t& time) {
  ReportStructure header(ReportStructure::Role::kHeader, 2);
  header.text(1, 34, "FAMOUS SAYINGS")
      .text(2, 25, "Report Printed")
      .field(2, 40, 8, [&date] { return platform::date_text(date); })
      .text(2, 48, " at")
      .field(2, 52, 5, [&time] { return platform::time_text(time); });

  // With a page of 59 lines, 2 of header and 2 of footer leave 55, so 18 sayings fill 54.
  ReportStructure detail(ReportStructure::Role::kDetail, 3);
  detail.field(1, 2, 3, [&saying] { return platform::format_number(saying.NUMBER, "n3"); })
      .field(1, 11, 62, [&saying] { return saying.LINE1.str(); })
      .field(2, 11, 62, [&saying] { return saying.LINE2.str(); })
      .field(3, 11, 62, [&saying] { return saying.LINE3.str(); });

  ReportStructure footer(ReportStructure::Role::kFooter, 2);
  footer.text(1, 35, "Page")
      .field(1, 41, 6, [&report] { return platform::format_number(report.page(), "n6"); })
      .form_feed(2);

  // The order of adding numbers the structures: the detail must stay second to match
  // kSayingsReportDetail.
  report.add(std::move(header));
  report.add(std::move(detail));
  report.add(std::move(footer));
}

}  // namespace drav
