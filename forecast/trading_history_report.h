// TradingHistoryReport: one line per six-month period under a six-line page
// header, 50 periods to a 58-line page.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "forecast/trading_history_period.h"
#include "platform/decimal.h"
#include "platform/fixed_string.h"
#include "platform/report.h"

namespace drav {

// What one detail line shows. The values are the period's REAL values
// rounded half up to whole numbers.
struct TradingReportLine {
  platform::Decimal<15, 0> StartValue{};
  platform::Decimal<15, 0> EndValue{};
  platform::FixedString<3> MonthName{{' ', ' ', ' '}};
  int32_t Year = 0;
  platform::FixedString<20> AssetName{};
  double SixMonthReturn = 0;
  bool Valued = false;  // false: return and end value are left blank
};

// Moves a period row into the report line; the month name and year follow
// the row's start month.
void FillTradingReportLine(TradingReportLine& line, const TradingPeriodRow& row);

// Structure number of a period's line; 1 is the page header and 3 the footer,
// which the report prints by itself.
inline constexpr int kTradingDetail = 2;

// The report bound to `line`, which must outlive it.
std::unique_ptr<platform::Report> MakeTradingHistoryReport(const TradingReportLine& line);

// Prints one detail line per row into the open `report`, which is bound to
// `line`.
void PrintTradingPeriods(platform::Report& report, TradingReportLine& line,
                         const std::vector<TradingPeriodRow>& rows);

}  // namespace drav
