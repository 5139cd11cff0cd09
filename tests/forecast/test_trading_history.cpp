/*
 * Tests the back-test that trades $100 from January 1971 in periods of six months. A period picks
 * the asset with the highest expected return, earns that asset's actual return, and hands its end
 * value to the next period as start value. The tests go from the return formulas and the choice,
 * through a single simulated period, to whole runs over a data file and the printed pages. Month
 * numbers count from January 1965, so 73 is January 1971.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forecast/trading_history.h"
#include "forecast/trading_history_backtest.h"
#include "forecast/trading_history_report.h"
#include "support/file_text.h"
#include "test_model_fixture.h"

namespace drav {
namespace {

using platform::Real;
using test::Scaled;

// Fills from index 1, because the months of a period are numbered from 1; at most as many values
// may be given as PeriodMonths holds.
PeriodMonths Months(std::initializer_list<PeriodMonth> values) {
  PeriodMonths months;
  int k = 1;
  for (const PeriodMonth& m : values) months[k++] = m;
  return months;
}

// Months h..h+6 with month h = `first`, month h+3 = `fourth`, month h+6 = `last`.
PeriodMonths FirstFourthLast(PeriodMonth first, PeriodMonth fourth, PeriodMonth last) {
  return Months({first, first, first, fourth, fourth, fourth, last});
}

TEST(TradingPeriod, ActualReturnsOfEachAsset) {
  // SP, TBL, TB, DV, G.
  const PeriodMonth start = {400, 6, 8, 3, 350};
  const PeriodMonth mid = {410, 4, 8.5, 3, 360};
  const PeriodMonth end_same_rate = {420, 5, 8, 2, 385};
  const PeriodMonth end_higher_rate = {420, 5, 9, 2, 385};
  const struct {
    const char* name;
    uint8_t asset;
    PeriodMonth last;
    int64_t return_e6;
  } cases[] = {
      {"stocks: price change and half the dividend", kTradeStocks, end_same_rate, 6500000},
      {"bonds at an unchanged rate: the half-year coupon", kTradeBonds, end_same_rate, 4000000},
      {"bonds, rate up to 9 (58 coupons, 59 half-years)", kTradeBonds, end_higher_rate, -6283367},
      {"zero-coupon bonds at an unchanged rate", kTradeZeroCoupon, end_same_rate, 4000000},
      {"zero-coupon bonds, rate up to 9", kTradeZeroCoupon, end_higher_rate, -21631917},
      {"T-bills at 6 then 4, not compounded", kTradeTBills, end_same_rate, 2532944},
      {"gold", kTradeGold, end_same_rate, 10000000},
  };
  // Stocks: 20 / 400 is 5 %, plus half of the first month's dividend of 3, is 6.5. T-bills: 1.5 /
  // 98.5 + 1 / 99 = 2.532944 %, added and not multiplied, from the rates of the first and fourth
  // months. Bonds at 9: 58 coupons of 4 and a last 104 after 59 half-years are worth 89.7166 at
  // 4.5 % per half-year; with the coupon received that is 93.7166, a loss of 6.2834. Zero-coupon
  // bonds at 9: 1.04^60 / 1.045^59 is 0.78368, a loss of 21.632 %.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Scaled(ActualSixMonthReturn(c.asset, FirstFourthLast(start, mid, c.last)), 6),
              c.return_e6);
  }
}

// The values stand in the order stocks, bonds, zero-coupon bonds, T-bills, gold. With only
// negative returns the smallest loss still wins, so some asset is chosen in any case.
TEST(TradingPeriod, HighestExpectedReturnWinsAndTiesGoToTheFirst) {
  EXPECT_EQ(ChooseTradingAsset({9, 8, 7, 6, 5}), kTradeStocks);
  EXPECT_EQ(ChooseTradingAsset({1, 5, 5, 2, 0}), kTradeBonds);
  EXPECT_EQ(ChooseTradingAsset({1, 2, 3, 4, 4.5}), kTradeGold);
  EXPECT_EQ(ChooseTradingAsset({-4, -3, -3.5, -1, -2}), kTradeTBills);
  EXPECT_EQ(ChooseTradingAsset({5, 5, 5, 5, 5}), kTradeStocks);
  EXPECT_STREQ(TradingAssetName(kTradeZeroCoupon), "Zero Coupon Bonds");
  EXPECT_STREQ(TradingAssetName(kTradeTBills), "Treasury Bills");
}

// A base month whose forecasts make stocks the clear favourite.
void SetRisingStockForecast() {
  test::SetFlatWindow();
  // The six-month forecast of 480 is 20 % above the price of 400, while rates and gold are
  // forecast at the level StocksFrom400To420 gives them.
  ForecastResults[1] = 440;
  ForecastResults[2] = 480;
  ForecastResults[3] = 560;
  for (int slot = 4; slot <= 6; ++slot) ForecastResults[slot] = 5;
  for (int slot = 7; slot <= 9; ++slot) ForecastResults[slot] = 7;
  for (int slot = 13; slot <= 15; ++slot) ForecastResults[slot] = 350;
}

// Six months in which the S&P 500 rises from 400 to 420 and nothing else moves.
PeriodMonths StocksFrom400To420() {
  const PeriodMonth start = {400, 5, 7, 3, 350};
  const PeriodMonth end = {420, 5, 7, 3, 350};
  return FirstFourthLast(start, start, end);
}

// The period from January 1971 with $100 over those months, on the rising
// stock forecast.
TradingPeriodRow RisingStockPeriod() {
  SetRisingStockForecast();
  TradingPeriodRow row;
  row.start_month = 73;
  // The gain is 5 % in price and 1.5 % in dividend, so 100 grows to 106.5. The report line holds
  // whole dollars and shows 107, but the row keeps the fraction for the next period.
  row.start_value = 100;
  SimulateTradingPeriod(row, StocksFrom400To420(), true);
  return row;
}

TEST(TradingPeriod, StocksFrom400To420GrowAHundredTo107) {
  const TradingPeriodRow row = RisingStockPeriod();
  EXPECT_EQ(row.asset, kTradeStocks);
  EXPECT_TRUE(row.valued);
  EXPECT_EQ(Scaled(row.period_return, 6), 6500000);
  EXPECT_EQ(Scaled(row.end_value, 6), 106500000);

  TradingReportLine line;
  FillTradingReportLine(line, row);
  EXPECT_EQ(line.StartValue.scaled(), 100);
  EXPECT_EQ(line.EndValue.scaled(), 107);
  EXPECT_EQ(line.MonthName.view(), "Jan");
  EXPECT_EQ(line.Year, 1971);
  EXPECT_EQ(line.AssetName.view(), "Stocks");

  // The last period names its asset only.
  TradingPeriodRow last;
  last.start_value = 106.5;
  // With false as the last argument the asset is still chosen, but no return is computed and
  // end_value stays 0.
  SimulateTradingPeriod(last, StocksFrom400To420(), false);
  EXPECT_EQ(last.asset, kTradeStocks);
  EXPECT_FALSE(last.valued);
  EXPECT_EQ(last.end_value, 0.0);
}

// The report of `rows` as printed into a file.
std::string PrintedReport(const std::vector<TradingPeriodRow>& rows) {
  // The report is made on this line record and prints what PrintTradingPeriods puts into it, so
  // the record must outlive the report. The file is read only after close, when its text is
  // complete. The checks are EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  TradingReportLine line;
  const std::unique_ptr<platform::Report> report = MakeTradingHistoryReport(line);
  EXPECT_TRUE(report->open("TRADING.TXT")) << report->error();
  PrintTradingPeriods(*report, line, rows);
  EXPECT_TRUE(report->close()) << report->error();
  return drav_test::ReadAll("TRADING.TXT");
}

using TradingFiles = test::ModelFiles;

TEST_F(TradingFiles, DetailLinesShowReturnAndEndValueInTheirPictures) {
  const TradingPeriodRow stocks = RisingStockPeriod();
  TradingPeriodRow bonds;
  bonds.start_month = 79;
  bonds.asset = kTradeBonds;
  bonds.valued = true;
  bonds.start_value = 1234567.4;
  bonds.period_return = -6.283366514962527;
  bonds.end_value = 1156995.2;

  const std::vector<std::string> lines = drav_test::TextLines(PrintedReport({stocks, bonds}));
  // Six header lines come first, so the first detail line has index 6.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[6],
            "         $100  Jan  1971     Stocks                      6.5               $107");
  EXPECT_EQ(lines[7],
            "   $1,234,567  Jul  1971     Treasury Bonds             -6.3         $1,156,995");
}

TEST_F(TradingFiles, NoPeriodBeforeJanuary1971) {
  // Month 72 is December 1970, one month short of the first period.
  AddMonths(1, 72);
  const TradingHistoryResult result = ComputeTradingHistory();
  EXPECT_TRUE(result.TradingPeriod.empty());
  EXPECT_FALSE(result.stop);
  EXPECT_EQ(ForecastSource, kSourceHistorical);
}

TEST_F(TradingFiles, Eighty5MonthsGiveThreePeriodsTheLastOneUnvalued) {
  // A period needs the month six after its start to be valued: 79 and 85 are there for the first
  // two, but the third would need 91.
  AddMonths(1, 85);
  const TradingHistoryResult result = ComputeTradingHistory();
  ASSERT_FALSE(result.stop);
  ASSERT_EQ(result.TradingPeriod.size(), 3u);
  const auto& rows = result.TradingPeriod;
  EXPECT_EQ(rows[0].start_month, 73);
  EXPECT_EQ(rows[1].start_month, 79);
  EXPECT_EQ(rows[2].start_month, 85);
  EXPECT_EQ(rows[0].start_value, 100.0);
  EXPECT_EQ(rows[1].start_value, rows[0].end_value);
  EXPECT_EQ(rows[2].start_value, rows[1].end_value);
  EXPECT_TRUE(rows[0].valued);
  EXPECT_TRUE(rows[1].valued);
  EXPECT_FALSE(rows[2].valued);
  for (const TradingPeriodRow& row : rows) {
    EXPECT_GE(row.asset, kTradeStocks);
    EXPECT_LE(row.asset, kTradeGold);
  }

  const std::vector<std::string> lines = drav_test::TextLines(PrintedReport(rows));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "                               PAST TRADING HISTORY");
  EXPECT_EQ(lines[5], std::string(78, '-'));
  EXPECT_EQ(lines[6].substr(0, 29), "         $100  Jan  1971     ");
  EXPECT_EQ(lines[7].substr(15, 9), "Jul  1971");
  EXPECT_EQ(lines[8].substr(15, 9), "Jan  1972");
  EXPECT_EQ(lines[8].substr(29), TradingAssetName(rows[2].asset));  // no return, no end value
}

TEST_F(TradingFiles, TheNewestMonthIsTheHighestNumberNotTheRecordCount) {
  AddMonths(1, 85);
  // The 84 records left still reach number 85. Taking the count for the newest month would lose
  // the period that starts at 85 and give two rows instead of three.
  Dra.NUMBER = 50;
  ASSERT_EQ(DravData.get_key(DraKNumber), 0);
  ASSERT_EQ(DravData.delete_record(), 0);
  const TradingHistoryResult result = ComputeTradingHistory();
  EXPECT_FALSE(result.stop);
  EXPECT_EQ(result.TradingPeriod.size(), 3u);
}

TEST_F(TradingFiles, AMissingMonthStopsTheBackTestNamingIt) {
  AddMonths(1, 81);
  // The period of 73 reads up to month 79 and is complete; the next one runs from 79 to 85 and
  // meets the gap at 82.
  AddMonths(83, 100);
  const TradingHistoryResult result = ComputeTradingHistory();
  ASSERT_TRUE(result.stop);
  EXPECT_EQ(result.stop->cause, TradingStop::Cause::kMissingMonth);
  EXPECT_EQ(result.stop->month, 82);
  ASSERT_EQ(result.TradingPeriod.size(), 1u);  // the period of month 73 stands
  EXPECT_TRUE(result.TradingPeriod[0].valued);
}

TEST_F(TradingFiles, ADivisionByZeroStopsTheBackTestAtItsPeriod) {
  AddMonths(1, 100);
  // Month 79 also ends the first period, which still stands: its return uses prices, rates and
  // dividend, not the price-earnings ratio. Only as a base month does 79 need the ratio.
  test::MonthFigures zero_pe = test::FiguresOfMonth(79);
  zero_pe.sppe = 0;  // the earnings yield of the base month divides by it
  Dra.NUMBER = 79;
  ASSERT_EQ(DravData.get_key(DraKNumber), 0);
  test::FillMonthly(Dra, 79, zero_pe);
  ASSERT_EQ(DravData.put(), 0);
  const TradingHistoryResult result = ComputeTradingHistory();
  ASSERT_TRUE(result.stop);
  EXPECT_EQ(result.stop->cause, TradingStop::Cause::kArithmeticFault);
  EXPECT_EQ(result.stop->month, 79);
  EXPECT_EQ(result.TradingPeriod.size(), 1u);
}

TEST_F(TradingFiles, MoreThanEightyPeriodsAndFiftyToAPage) {
  // Starts run from 73 to 595 in steps of 6, which is 522 / 6 + 1 = 88. The last would need month
  // 601; the one before it, from 589, ends at 595 and is valued.
  AddMonths(1, 600);
  const TradingHistoryResult result = ComputeTradingHistory();
  ASSERT_FALSE(result.stop);
  ASSERT_EQ(result.TradingPeriod.size(), 88u);  // 73, 79, ... 595
  EXPECT_EQ(result.TradingPeriod.back().start_month, 595);
  EXPECT_FALSE(result.TradingPeriod.back().valued);
  EXPECT_TRUE(result.TradingPeriod[86].valued);

  const std::string text = PrintedReport(result.TradingPeriod);
  // Two pages: 6 header lines, 50 periods, a blank line and the form feed
  // as line 58; then the header again and the other 38 periods.
  const std::size_t form_feed = text.find('\f');
  ASSERT_NE(form_feed, std::string::npos);
  const std::vector<std::string> page1 = drav_test::TextLines(text.substr(0, form_feed));
  ASSERT_EQ(page1.size(), 57u);
  EXPECT_EQ(page1[0], "                               PAST TRADING HISTORY");
  EXPECT_EQ(page1[56], "");
  EXPECT_EQ(page1[55].substr(15, 9), "Jul  1995");  // period 50, month 367
  const std::vector<std::string> page2 = drav_test::TextLines(text.substr(form_feed + 1));
  EXPECT_EQ(page2[0], "                               PAST TRADING HISTORY");
  EXPECT_EQ(page2[6].substr(15, 9), "Jan  1996");
}

TEST(TradingMessages, ProgressTextsAreCentredInTheirField) {
  // The field is 45 wide. The second text has 32 characters, and of the 13 blanks left over the
  // odd one goes to the left: 7 before and 6 after.
  EXPECT_EQ(TradingMessageText(false), "          Computing Trading History          ");
  EXPECT_EQ(TradingMessageText(true), "       Preparing Report for Destination      ");
  const std::array<std::string, 3> fault =
      TradingStopWarning({TradingStop::Cause::kArithmeticFault, 79});
  EXPECT_EQ(fault[0], "The trading history stops at Jul 1971:");
  for (const std::string& line : fault) EXPECT_LE(line.size(), 45u);
}

}  // namespace
}  // namespace drav
