/*
 * Checks how the 63-month model window is loaded from real files into the global ModelMonths,
 * newest month in element 1, and how a model run reports a short window or a division by zero.
 * ForecastSource selects the mode before each load: real months only, or what-if months laid over
 * the newest elements. Since every load overwrites the same globals, two loads are compared by
 * taking a snapshot after each. Several tests also pin down which record the load leaves in the
 * buffers Dra and Wha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forecast/model_history.h"
#include "forecast/model_run.h"
#include "forecast/model_window.h"
#include "test_model_fixture.h"

namespace drav {
namespace {

using test::FiguresOfMonth;
using test::ModelFiles;

// The S&P 500 series identifies the month in every element (100 + n).
int64_t MonthInElement(int k) { return (ModelMonths.S_P500[k].scaled() - 10000) / 100; }

// Snapshot of everything a load writes.
std::vector<int64_t> Snapshot() {
  // The elements are pushed in a fixed order, so equal vectors mean equal windows. Real values are
  // rounded to integers first, which makes the comparison exact at 12 or 10 places.
  std::vector<int64_t> v;
  const ModelMonthSeries& w = ModelMonths;
  for (int k = 1; k <= kSeriesLength; ++k) {
    for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
      v.push_back(w.of(indicator.id)[k].scaled());
    }
  }
  for (int k = 1; k <= kDerivedLength; ++k) {
    v.push_back(test::Scaled(ModelCpiRatio[k], 12));
    v.push_back(test::Scaled(ModelInflation[k], 10));
  }
  v.push_back(CurrentInflation.scaled());
  v.push_back(ModelAverages.Avg48CPI.scaled());
  v.push_back(test::Scaled(ModelAverages.Avg48Inflation, 10));
  v.push_back(ModelAverages.Avg12CpiRatio.scaled());
  return v;
}

TEST_F(ModelFiles, CurrentAndHistoricalModesGiveTheSameWindow) {
  AddMonths(1, 100);
  ForecastSource = kSourceCurrent;
  // With base month 90, element k holds month 91 - k: element 63 is month 28, and element 64 lies
  // outside the window and stays zero.
  const WindowLoad load = LoadForecastData(90);
  EXPECT_EQ(load.real_months, 63);
  EXPECT_FALSE(load.short_window());
  EXPECT_EQ(MonthInElement(1), 90);
  EXPECT_EQ(MonthInElement(63), 28);
  EXPECT_EQ(ModelMonths.S_P500[64].scaled(), 0);
  // CPI last in the window, taken unchanged from the record.
  EXPECT_EQ(ModelMonths.CPI[3].scaled(), FiguresOfMonth(88).cpi);
  EXPECT_EQ(ModelMonths.UNEMP[3].scaled(), FiguresOfMonth(88).unemp);
  EXPECT_EQ(Dra.NUMBER, 90);
  const std::vector<int64_t> current = Snapshot();

  ForecastSource = kSourceHistorical;
  LoadForecastData(90);
  EXPECT_EQ(Snapshot(), current);
  EXPECT_EQ(Dra.NUMBER, 90);
  ASSERT_EQ(DravData.next(), 0);  // the file stands at the base month in key order
  EXPECT_EQ(Dra.NUMBER, 91);
}

TEST_F(ModelFiles, AMissingMonthStartsTheWindowAtTheMonthBelow) {
  AddMonths(1, 79);
  AddMonths(81, 100);
  // Month 80 does not exist, so the window starts at 79 and its 63 months reach down to 17.
  LoadForecastData(80);
  EXPECT_EQ(MonthInElement(1), 79);
  EXPECT_EQ(MonthInElement(63), 17);
  EXPECT_EQ(Dra.NUMBER, 79);
}

TEST_F(ModelFiles, TooLittleHistoryIsReportedAndLeavesZeros) {
  AddMonths(1, 40);
  const WindowLoad load = LoadForecastData(40);
  EXPECT_EQ(load.real_months, 40);
  EXPECT_TRUE(load.short_window());
  EXPECT_EQ(MonthInElement(40), 1);
  EXPECT_EQ(ModelMonths.S_P500[41].scaled(), 0);  // never the stale buffer
  EXPECT_EQ(ModelMonths.CPI[63].scaled(), 0);

  // The value is a marker: the results are global, so it survives only if the run stops before the
  // predictors write to them.
  ForecastResults[1] = 123.0;
  const ModelRun run = RunForecastModel(40);
  EXPECT_FALSE(run.ok());
  EXPECT_EQ(ForecastResults[1], 123.0);  // the predictors did not run
}

TEST_F(ModelFiles, WhatIfModeWithoutWhatIfMonthsKeepsTheRealWindow) {
  AddMonths(1, 100);
  LoadForecastData(100);
  const std::vector<int64_t> real = Snapshot();
  ForecastSource = kSourceWhatIf;
  const WindowLoad load = LoadForecastData(100);
  EXPECT_EQ(load.what_if_expected, 0);
  EXPECT_EQ(Snapshot(), real);
  // Unlike the other two modes, which leave the base month in the buffer, what-if mode ends on the
  // oldest month: 100 - 62 = 38.
  EXPECT_EQ(Dra.NUMBER, 38);  // the oldest month of the window
}

TEST_F(ModelFiles, WhatIfMonthsReplaceTheNewestElements) {
  AddMonths(1, 100);
  test::MonthFigures what_if[3];
  for (int j = 0; j < 3; ++j) {
    what_if[j] = FiguresOfMonth(500 + j);  // S&P 600 + j: months "500..502"
    AddWhatIf(j + 1, what_if[j]);
  }
  ForecastSource = kSourceWhatIf;
  // The three what-if months take elements 1 to 3 in place of real months 100, 99 and 98. Nothing
  // is shifted, so element 4 still holds 101 - 4 = 97, and CPI[15], the divisor of the newest
  // ratio, is still real month 86.
  const WindowLoad load = LoadForecastData(100);
  EXPECT_EQ(load.what_if_months, 3);
  EXPECT_FALSE(load.short_window());
  EXPECT_EQ(MonthInElement(1), 502);  // what-if month 3
  EXPECT_EQ(MonthInElement(2), 501);
  EXPECT_EQ(MonthInElement(3), 500);  // what-if month 1
  EXPECT_EQ(MonthInElement(4), 97);   // real months are not moved back
  EXPECT_EQ(ModelMonths.CPI[3].scaled(), what_if[0].cpi);
  EXPECT_EQ(ModelMonths.UNEMP[3].scaled(), what_if[0].unemp);
  EXPECT_EQ(Wha.NUMBER, 1);  // the what-if month read last
  EXPECT_EQ(Dra.NUMBER, 38);
  // Derived values include the what-if CPI.
  EXPECT_EQ(
      test::Scaled(ModelCpiRatio[1], 12),
      test::Scaled(platform::Real(what_if[0].cpi) / platform::Real(FiguresOfMonth(86).cpi), 12));
}

TEST_F(ModelFiles, OneWhatIfMonthDropsTheNewestRealMonth) {
  AddMonths(1, 100);
  AddWhatIf(1, FiguresOfMonth(500));
  ForecastSource = kSourceWhatIf;
  LoadForecastData(100);
  EXPECT_EQ(MonthInElement(1), 500);
  EXPECT_EQ(MonthInElement(2), 99);
  EXPECT_EQ(MonthInElement(3), 98);
  // One what-if month covers element 1 only, so the newest CPI the ratios use is still that of
  // real month 98.
  EXPECT_EQ(ModelMonths.CPI[3].scaled(), FiguresOfMonth(98).cpi);
}

TEST_F(ModelFiles, AtMostSixtyFourWhatIfMonthsFillTheWholeSeries) {
  AddMonths(1, 100);
  // Two more than the 64 elements can take. The newest ones win: element 1 gets what-if month 66
  // and element 64 gets month 3, so months 1 and 2 are left out.
  for (int j = 1; j <= 66; ++j) AddWhatIf(j, FiguresOfMonth(500 + j));
  ForecastSource = kSourceWhatIf;
  const WindowLoad load = LoadForecastData(100);
  EXPECT_EQ(load.what_if_expected, 64);
  EXPECT_EQ(load.what_if_months, 64);
  EXPECT_EQ(MonthInElement(1), 566);
  EXPECT_EQ(MonthInElement(64), 503);
  EXPECT_EQ(Wha.NUMBER, 3);

  // The next load without what-if months zeroes element 64 again.
  ForecastSource = kSourceCurrent;
  LoadForecastData(100);
  EXPECT_EQ(ModelMonths.S_P500[64].scaled(), 0);
  EXPECT_EQ(ModelMonths.GOLD[64].scaled(), 0);
  EXPECT_EQ(MonthInElement(1), 100);
}

TEST_F(ModelFiles, TheHistoryInMemoryGivesTheWindowsOfTheFile) {
  AddMonths(1, 79);
  AddMonths(81, 130);
  MonthlyHistory history;
  history.Read();
  EXPECT_EQ(history.NewestMonth(), 130);
  EXPECT_EQ(history.Find(80), nullptr);
  // The edges of the history: 63 has just enough months below it, 80 is missing, 81 and 100 have
  // the gap beneath them, 130 is the newest and 200 lies beyond it.
  for (int32_t month : {63, 80, 81, 100, 130, 200}) {
    SCOPED_TRACE(month);
    const WindowLoad from_file = LoadForecastData(static_cast<int16_t>(month));
    // This has to be taken before the load from memory, which writes to the same globals.
    const std::vector<int64_t> expected = Snapshot();
    const WindowLoad from_memory = LoadForecastWindow(month, history);
    EXPECT_EQ(Snapshot(), expected);
    EXPECT_EQ(from_memory.real_months, from_file.real_months);
  }
  // Month 62 has only 62 months down to month 1, one too few.
  EXPECT_TRUE(LoadForecastWindow(62, history).short_window());
}

TEST_F(ModelFiles, ADivisionByZeroIsReportedByTheRun) {
  AddMonths(1, 100);
  test::MonthFigures zero_cpi = FiguresOfMonth(70);
  zero_cpi.cpi = 0;
  Dra.NUMBER = 70;
  // The record is fetched by its key first, so that put rewrites month 70 instead of adding a
  // second one.
  ASSERT_EQ(DravData.get_key(DraKNumber), 0);
  test::FillMonthly(Dra, 70, zero_cpi);
  ASSERT_EQ(DravData.put(), 0);

  // Month 70 is element 101 - 70 = 31, the divisor of ratio 17. The window is full, so the fault
  // alone makes the run fail.
  const ModelRun run = RunForecastModel(100);  // CPI[31] is 0
  EXPECT_FALSE(run.load.short_window());
  EXPECT_TRUE(run.faults.divide_by_zero);
  EXPECT_FALSE(run.ok());
  // A window from month 69 down does not contain month 70. Its success also shows that the fault
  // of the previous run is not carried over.
  EXPECT_TRUE(RunForecastModel(69).ok());
}

}  // namespace
}  // namespace drav
