/*
 * Prints the back-test table through one shared TradingReportLine. The detail structure holds
 * closures that read that line when they run, so the report is built once and then reused for
 * every row. For each row the loop first overwrites the line and then prints, and that order
 * decides which values appear.
 */
#include "forecast/trading_history_report.h"

#include <string>

#include "forecast/model_store.h"
#include "frame/month_numbering.h"
#include "platform/picture.h"

namespace drav {
namespace {

using platform::ReportStructure;
using Role = ReportStructure::Role;

// The headings fix the columns that Detail must match: fields 21, 30 and 67 start exactly under
// Year, Recommended Asset and the second Value.
ReportStructure Header() {
  ReportStructure s(Role::kHeader, 6);
  s.text(1, 1, "                               PAST TRADING HISTORY");
  s.text(2, 1, "                               --------------------");
  s.text(3, 1, "Starting                                                          Ending");
  s.text(4, 1, "Portfolio                                            6 Mo %       Portfolio");
  s.text(5, 1, "Value         Month Year     Recommended Asset       Return       Value");
  s.text(6, 1, std::string(78, '-'));
  return s;
}

// A number field in `picture`; blank when `shown` says so.
template <typename Value, typename Shown>
void Number(ReportStructure& s, int column, std::string_view picture, Value value, Shown shown) {
  // The parse result is dereferenced unchecked, so each picture must be well formed; the callers
  // here pass literals.
  const platform::Picture pic = *platform::parse_picture(picture);
  s.field(1, column, pic.width, [pic, value, shown] {
    return shown() ? platform::format_number(value(), pic) : std::string();
  });
}

ReportStructure Detail(const TradingReportLine& line) {
  // The closures capture `line` by reference and outlive this call inside the report, so they
  // follow later changes to the caller's object.
  ReportStructure s(Role::kDetail, 1);
  const auto always = [] { return true; };
  const auto valued = [&line] { return line.Valued; };
  Number(
      s, 1, "n$13.0", [&line] { return line.StartValue.value(); }, always);
  s.field(1, 16, 3, [&line] { return line.MonthName.str(); });
  Number(
      s, 21, "N4", [&line] { return platform::Real(line.Year); }, always);
  s.field(1, 30, 20, [&line] { return line.AssetName.str(); });
  Number(
      s, 55, "N-6.1", [&line] { return platform::Real(line.SixMonthReturn); }, valued);
  Number(
      s, 67, "N$13.0", [&line] { return line.EndValue.value(); }, valued);
  return s;
}

ReportStructure Footer() {
  ReportStructure s(Role::kFooter, 2);
  s.form_feed(2);
  return s;
}

}  // namespace

void FillTradingReportLine(TradingReportLine& line, const TradingPeriodRow& row) {
  StoreModelDecimal(line.StartValue, row.start_value);
  line.MonthName.assign_cut(MonthName(row.start_month));
  line.Year = MonthYear(row.start_month);
  line.AssetName.assign_cut(TradingAssetName(row.asset));
  line.Valued = row.valued;
  line.SixMonthReturn = row.valued ? row.period_return : 0;
  // The line is reused, so the end value is cleared first; otherwise an unvalued row would keep
  // the one from the row before.
  line.EndValue.clear();
  if (row.valued) StoreModelDecimal(line.EndValue, row.end_value);
}

std::unique_ptr<platform::Report> MakeTradingHistoryReport(const TradingReportLine& line) {
  auto report = std::make_unique<platform::Report>(58, 80);
  // The order of the add calls gives the structure numbers, and kTradingDetail relies on Detail
  // coming second. With 58 lines, 6 of header and 2 of footer leave 50 for periods.
  report->add(Header());
  report->add(Detail(line));
  report->add(Footer());
  return report;
}

void PrintTradingPeriods(platform::Report& report, TradingReportLine& line,
                         const std::vector<TradingPeriodRow>& rows) {
  for (const TradingPeriodRow& row : rows) {
    FillTradingReportLine(line, row);
    // The first failed print ends the run and the remaining rows are skipped.
    if (!report.print(kTradingDetail)) return;
  }
}

}  // namespace drav
