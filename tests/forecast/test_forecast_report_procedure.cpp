// The computing part of the forecast procedure on real files: base month,
// label, title, refusals; and the whole report of a flat window.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "forecast/forecast_procedure.h"
#include "forecast/forecast_procedure_run.h"
#include "forecast/forecast_report.h"
#include "platform/decimal.h"
#include "support/file_text.h"
#include "test_model_fixture.h"

namespace drav::test {
namespace {

// Each test fills the monthly file, sets the globals that select a forecast and then checks the
// outcome, the working set and the title. Month numbers run without a break from January 1965, so
// 336 is December 1992 and 337 is January 1993.
class ForecastProcedureRun : public ModelFiles {
 protected:
  // PrepareForecast takes part of its input from globals: the mode from ForecastSource, set here,
  // and in historical mode the month from Dra.NUMBER, which the test must set before this call.
  PreparedForecast Prepare(int source) {
    ForecastSource = static_cast<int16_t>(source);
    return PrepareForecast(run);
  }
  std::string Label() const {
    return run.ForecastMonthName.str() + " " + std::to_string(run.ForecastYear);
  }
  ForecastWorkingSet run;
};

TEST_F(ForecastProcedureRun, LabelsAndTitlesOfTheThreeModes) {
  // A full window is 63 months. These 64 allow two of them: 274 to 336 for the historical month
  // and 275 to 337 for the newest one.
  AddMonths(274, 337);
  Dra.NUMBER = 336;
  ASSERT_EQ(Prepare(kSourceHistorical).outcome, ForecastPreparation::kReady);
  EXPECT_EQ(Label(), "Dec 1992");
  EXPECT_EQ(run.BaseMonthNumber, 336);
  EXPECT_EQ(std::string(ForecastTitle.raw()), " Historical Forecast");

  // A fresh working set keeps a label or base month of the previous mode from satisfying the next
  // checks.
  run = ForecastWorkingSet{};
  ASSERT_EQ(Prepare(kSourceCurrent).outcome, ForecastPreparation::kReady);
  EXPECT_EQ(Label(), "Jan 1993");
  EXPECT_EQ(std::string(ForecastTitle.raw()), "  Current Forecast  ");

  // No what-if month: the newest real month's label.
  run = ForecastWorkingSet{};
  ASSERT_EQ(Prepare(kSourceWhatIf).outcome, ForecastPreparation::kReady);
  EXPECT_EQ(Label(), "Jan 1993");
  EXPECT_EQ(std::string(ForecastTitle.raw()), "  What-If Forecast  ");
}

TEST_F(ForecastProcedureRun, WhatIfLabelCountsTheWhatIfMonths) {
  AddMonths(274, 336);
  // Three what-if months after December 1992 move the label to March 1993, while the base month
  // stays the newest real one.
  for (int n = 1; n <= 3; ++n) AddWhatIf(n, MonthFigures{});
  ASSERT_EQ(Prepare(kSourceWhatIf).outcome, ForecastPreparation::kReady);
  EXPECT_EQ(Label(), "Mar 1993");
  EXPECT_EQ(run.BaseMonthNumber, 336);
}

TEST_F(ForecastProcedureRun, BaseMonthIsTheHighestNumberNotTheLastInFileOrder) {
  // Month 274 is written after 337, so a base month taken from the last record of the file would
  // come out as 274.
  AddMonths(275, 337);
  AddMonth(274, FiguresOfMonth(274));  // re-added: last in file order
  ASSERT_EQ(Prepare(kSourceCurrent).outcome, ForecastPreparation::kReady);
  EXPECT_EQ(run.BaseMonthNumber, 337);
  EXPECT_EQ(Label(), "Jan 1993");
}

TEST_F(ForecastProcedureRun, UnknownHistoricalMonthGivesNoReportAndAClearedBuffer) {
  AddMonths(274, 336);
  // Month 500 would be August 2006, far past the newest month 336. The non-zero number and year
  // make it visible that the buffer is cleared.
  Dra.NUMBER = 500;
  Dra.YEAR = 2006;
  PreparedForecast p = Prepare(kSourceHistorical);
  EXPECT_EQ(p.outcome, ForecastPreparation::kMonthNotFound);
  EXPECT_EQ(Dra.NUMBER, 0);
  EXPECT_EQ(Dra.YEAR, 0);
}

TEST_F(ForecastProcedureRun, ShortWindowsAndEmptyFilesAreRefusedWithTheMonthAndTheReason) {
  PreparedForecast empty = Prepare(kSourceCurrent);
  EXPECT_EQ(empty.outcome, ForecastPreparation::kRefused);
  EXPECT_EQ(empty.warning[1], "the monthly data file holds no month.");

  // Months 300 to 336 are 37, where the window needs 63.
  AddMonths(300, 336);
  PreparedForecast shortened = Prepare(kSourceCurrent);
  EXPECT_EQ(shortened.outcome, ForecastPreparation::kRefused);
  EXPECT_EQ(shortened.warning[0], "No forecast for Dec 1992:");
  EXPECT_EQ(shortened.warning[2], "but only 37 months were found.");
  for (const std::string& line : shortened.warning) EXPECT_LE(line.size(), 45u) << line;
}

TEST_F(ForecastProcedureRun, ARealFaultRefusesTheForecast) {
  // No CPI up to month 322: the newer months' CPI ratios divide by zero.
  MonthFigures no_cpi;
  no_cpi.cpi = 0;
  // All 63 months are there, so only the arithmetic can cause the refusal. The newest ratio
  // divides the CPI of month 334 (two months before the base) by that of month 322, twelve months
  // earlier, which is the last one set to zero.
  for (int32_t n = 274; n <= 336; ++n) AddMonth(n, n <= 322 ? no_cpi : MonthFigures{});
  PreparedForecast p = Prepare(kSourceCurrent);
  EXPECT_EQ(p.outcome, ForecastPreparation::kRefused);
  EXPECT_EQ(p.warning[0], "No forecast for Dec 1992:");
  EXPECT_NE(p.warning[1].find("divided by zero"), std::string::npos) << p.warning[1];
}

TEST_F(ForecastProcedureRun, YearAheadSp500OfSpring2022ShowsItsValue) {
  // On the shipped data the 1-year S&P 500 forecasts of April to June 2022
  // pass 10000: the report gives up a decimal rather than show "#".
  ASSERT_EQ(DravData.close(), 0);
  // The fixture holds its own empty DRAVDATA open, so it is closed before being overwritten and
  // opened again afterwards; TearDown then closes the copy.
  ASSERT_TRUE(std::filesystem::copy_file(
      std::filesystem::path(DRAV_BINARY_DIR) / "share" / "DRAVDATA.DAT", "DRAVDATA.DAT",
      std::filesystem::copy_options::overwrite_existing));
  ASSERT_EQ(DravData.open(), 0);
  // Months 688 to 690 are April to June 2022. The month number is set again in every pass because
  // it is the input of the historical mode.
  for (int32_t month = 688; month <= 690; ++month) {
    run = ForecastWorkingSet{};
    Dra.NUMBER = month;
    ASSERT_EQ(Prepare(kSourceHistorical).outcome, ForecastPreparation::kReady) << month;
    auto report = MakeForecastReport(run);
    ASSERT_TRUE(report->open("REPORT.TXT"));
    ASSERT_TRUE(report->print(kForecastValues));
    ASSERT_TRUE(report->close());
    const std::vector<std::string> lines = drav_test::TextLines(drav_test::ReadAll("REPORT.TXT"));
    std::filesystem::remove("REPORT.TXT");
    ASSERT_GT(lines.size(), 7u);
    // The label fills the first 45 characters of the line and the value the next 7, which is why
    // the parse below starts at offset 45.
    EXPECT_EQ(lines[7].substr(0, 45), "     Predicted in 1 year....................:");
    // This guards the premise: below 10000 the value would fit with two decimals and the test
    // would prove nothing. From 10000 on, two decimals need 8 characters, as in 10234.56, and one
    // decimal needs 7.
    ASSERT_GE(ForecastResults[3], 10000) << month;
    const std::optional<int64_t> tenths = platform::parse_decimal(lines[7].substr(45, 7), 1);
    ASSERT_TRUE(tenths) << month << ": " << lines[7];  // one place given up, no "#"
    // Half a tenth is the most that rounding to one decimal can move the value.
    EXPECT_NEAR(static_cast<double>(*tenths) / 10, ForecastResults[3], 0.05) << lines[7];
  }
}

TEST_F(ForecastProcedureRun, WholeReportOfTheFlatWindow) {
  for (int32_t n = 274; n <= 336; ++n) AddMonth(n, MonthFigures{});
  // The asset form's default maxima.
  Set = SettingsRecord{10, 100, 100, 50, {{'Y'}}, {{' ', ' ', ' ', ' ', ' ', ' '}}};
  // SetUp creates this file but does not open it. TearDown closes it because it finds it open.
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_EQ(Setups.add(), 0);
  ASSERT_EQ(Prepare(kSourceCurrent).outcome, ForecastPreparation::kReady);
  auto report = MakeForecastReport(run);
  ASSERT_TRUE(report->open("REPORT.TXT"));
  ASSERT_TRUE(report->print(kForecastValues));
  ASSERT_TRUE(report->print(kForecastAllocation));
  ASSERT_TRUE(report->close());

  std::vector<std::string> actual = drav_test::TextLines(drav_test::ReadAll("REPORT.TXT"));
  std::vector<std::string> expected = drav_test::TextLines(drav_test::ReadAll(
      std::string(DRAV_SOURCE_DIR) + "/tests/forecast/expected/forecast_flat_window.txt"));
  // Without this check, an empty expected text and an empty report would agree and the loop would
  // compare nothing.
  ASSERT_FALSE(expected.empty());
  // The loop runs to the longer of the two texts, so a surplus or lacking line at the end is
  // reported as well.
  for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    EXPECT_EQ(i < actual.size() ? actual[i] : "<missing>",
              i < expected.size() ? expected[i] : "<missing>")
        << "line " << i + 1;
  }
}

}  // namespace
}  // namespace drav::test
