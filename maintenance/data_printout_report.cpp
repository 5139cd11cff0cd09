/*
 * Lays out the header, month line and footer as three local structures, then moves them into the
 * report. Values that change between prints are supplied as small functions holding references,
 * not copies, so each call reads the month, date, time or page number as it stands at that moment.
 * The caller can therefore bind once and refill the same record for each line.
 */
#include "maintenance/data_printout_report.h"

#include <string>

#include "platform/calendar.h"
#include "platform/picture.h"

namespace drav {

using platform::ReportStructure;

namespace {

// A decimal field of the month in a picture.
template <int P, int D>
std::function<std::string()> Shown(const MonthlyRecord& month,
                                   platform::Decimal<P, D> MonthlyRecord::*field,
                                   const char* picture) {
  // The member pointer and the picture are captured by value because these parameters are gone
  // when the function runs; the month stays a reference so that a refilled record shows its new
  // values. The type of the member pointer picks between the two overloads.
  return
      [&month, field, picture] { return platform::format_number((month.*field).value(), picture); };
}

// A LONG field of the month in a picture.
std::function<std::string()> Shown(const MonthlyRecord& month, int32_t MonthlyRecord::*field,
                                   const char* picture) {
  return [&month, field, picture] { return platform::format_number(month.*field, picture); };
}

}  // namespace

void BindDataPrintoutReport(platform::Report& report, const MonthlyRecord& month,
                            const int32_t& date, const int32_t& time) {
  ReportStructure header(ReportStructure::Role::kHeader, 4);
  header.text(1, 49, "Report Printed")
      .field(1, 64, 8, [&date] { return platform::date_text(date); })
      .text(1, 72, " at")
      .field(1, 76, 5, [&time] { return platform::time_text(time); })
      .text(2, 29, "Quantivaler Data Printout")
      .text(3, 29, std::string(25, '-'))
      .text(4, 1, "   #  Date     S&P500  Prime  TBill  TBond S&PDiv S&PP/E    Gold    CPI  Unemp");

  ReportStructure detail(ReportStructure::Role::kDetail, 1);
  detail.field(1, 1, 4, Shown(month, &MonthlyRecord::NUMBER, "n4"))
      .field(1, 6, 4, Shown(month, &MonthlyRecord::YEAR, "n4"))
      .field(1, 11, 3, [&month] { return std::string(month.MON.raw()); })
      .field(1, 15, 7, Shown(month, &MonthlyRecord::S_P500, "n7.2"))
      .field(1, 23, 6, Shown(month, &MonthlyRecord::PRIME, "n6.2"))
      .field(1, 30, 6, Shown(month, &MonthlyRecord::TBILL, "n6.2"))
      .field(1, 37, 6, Shown(month, &MonthlyRecord::TBOND, "n6.2"))
      .field(1, 44, 6, Shown(month, &MonthlyRecord::SPDIVM, "n6.2"))
      .field(1, 51, 6, Shown(month, &MonthlyRecord::SPPEM, "n6.2"))
      .field(1, 58, 7, Shown(month, &MonthlyRecord::GOLD, "n7.2"))
      .field(1, 66, 6, Shown(month, &MonthlyRecord::CPI, "n6.2"))
      .field(1, 73, 6, Shown(month, &MonthlyRecord::UNEMP, "n6.2"));

  ReportStructure footer(ReportStructure::Role::kFooter, 3);
  footer.text(2, 36, "Page")
      .field(2, 40, 6, [&report] { return platform::format_number(report.page(), "n6"); })
      .form_feed(3);

  // The order of these calls gives the structures their numbers; kDataPrintoutDetail is 2, so the
  // detail must be added second.
  report.add(std::move(header));
  report.add(std::move(detail));
  report.add(std::move(footer));
}

}  // namespace drav
