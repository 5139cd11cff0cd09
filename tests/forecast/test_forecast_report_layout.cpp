// Layout of ForecastReport on hand-set figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/forecast_procedure.h"
#include "forecast/forecast_report.h"
#include "forecast/model_globals.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace {

using namespace drav;

// Prints the values page and then the allocation page to OUT.TXT, and reads the file only after
// close has finished it. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value. OUT.TXT goes to the current directory, which the fixture's temporary folder
// provides.
std::vector<std::string> PrintedLines(const ForecastWorkingSet& run) {
  auto report = MakeForecastReport(run);
  EXPECT_TRUE(report->open("OUT.TXT"));
  EXPECT_TRUE(report->print(kForecastValues));
  EXPECT_TRUE(report->print(kForecastAllocation));
  EXPECT_TRUE(report->close());
  return drav_test::TextLines(drav_test::ReadAll("OUT.TXT"));
}

// No forecast is run: the base month and results are put into the globals and the derived figures
// into `run`, so each printed text can be traced to one assignment. The values need not agree with
// each other.
class ForecastReportLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ForecastTitle.assign(platform::center_text("Historical Forecast", 20)));
    ASSERT_TRUE(run.ForecastMonthName.assign("Dec"));
    run.ForecastYear = 1992;
    ASSERT_EQ(ModelMonths.S_P500[1].store(435.71L), platform::StoreStatus::kOk);
    ASSERT_EQ(ModelMonths.TBOND[1].store(7.4L), platform::StoreStatus::kOk);
    ASSERT_EQ(ModelMonths.TBILL[1].store(3.08L), platform::StoreStatus::kOk);
    ASSERT_EQ(ModelMonths.GOLD[1].store(334.82L), platform::StoreStatus::kOk);
    // The results are global and survive between tests. Zeroing all 15 slots first makes the ones
    // not set below print as 0.00.
    for (int slot = 1; slot <= 15; ++slot) ForecastResults[slot] = 0;
    ForecastResults[1] = 425.25;
    ForecastResults[7] = -0.5;
    ForecastResults[10] = -1.25;
    ForecastResults[13] = 123456.0;  // too wide for "n-8.2" with places
    ForecastFigures& f = run.Figures;
    ASSERT_EQ(f.SpChange[0].store(-2.4L), platform::StoreStatus::kOk);
    ASSERT_EQ(f.SpChange[1].store(0.995L), platform::StoreStatus::kOk);
    // The words are given, not derived from the changes, so the report has to print them as
    // stored.
    f.SpDirection = {"Lower", "Higher", "No Change"};
    ASSERT_EQ(f.CpiRateNow.store(-0.35L), platform::StoreStatus::kOk);
    f.AssetReturn = {-3.5, 7.25, 9.0, 3.1, 1.0};
    f.AssetStdDev = {15.5, 9.0, 14.25, 0.5, 18.0};
    f.ConservativePortfolio.Weights = {0, 0, 0, 100, 0};
    f.ConservativePortfolio.Return = 3.1;
    f.ConservativePortfolio.StdDev = 0.5;
    for (int k = 1; k <= 6; ++k) TraderAdvice[k] = "";
    // 72 characters: the cut at 70 keeps the 69 letters and the X, so a cut one place off on
    // either side would show.
    TraderAdvice[1] = std::string(69, 'a') + "XYZ";  // cut at 70
  }
  drav_test::TempFolder folder{true};
  ForecastWorkingSet run;
};

TEST_F(ForecastReportLayout, TwoPagesOfFiftyEightLinesWithNumberedFooters) {
  // The form feed has no line end after it, so it becomes the first character of the next line.
  // Each page gives 57 lines, and the final form feed stands alone as the last: 57 + 57 + 1 = 115.
  std::vector<std::string> lines = PrintedLines(run);
  // Two pages; each footer ends in a form feed, which also ends the file.
  ASSERT_EQ(lines.size(), 115u);
  EXPECT_EQ(lines[0], "       Dec 1992   QUANTIVALER MODEL FORECAST     Historical Forecast");
  EXPECT_EQ(lines[56], "                                Page     1");
  EXPECT_EQ(lines[57], "\f       Dec 1992   QUANTIVALER MODEL FORECAST     Historical Forecast");
  EXPECT_EQ(lines[113], "                                Page     2");
  EXPECT_EQ(lines[114], "\f");
}

TEST_F(ForecastReportLayout, ValuesSignsAndDirectionWords) {
  std::vector<std::string> lines = PrintedLines(run);
  // Structure 2 starts on line 2 of page 1; its row r is lines[r].
  EXPECT_EQ(lines[2], "            THE S&P 500 FORECASTS");
  EXPECT_EQ(lines[4], "     The S&P 500 Index now is...............: 435.71");
  // The change prints as a whole percentage without its sign, since the word carries the
  // direction: -2.4 gives "2% Lower" and 0.995 rounds up to "1% Higher".
  EXPECT_EQ(lines[5], "     Predicted in 3 months..................: 425.25    2% Lower");
  EXPECT_EQ(lines[6], "     Predicted in 6 months..................:   0.00    1% Higher");
  EXPECT_EQ(lines[11], "     The current T bond rate is.............:    7.40%");
  EXPECT_EQ(lines[12], "     Predicted rate in 3 months is..........:   -0.50%");
  EXPECT_EQ(lines[27], "     CPI rate now is........................:   -0.35%");
  EXPECT_EQ(lines[28], "     Predicted CPI inflation in 3 months is.:   -1.25%");
  // With places the number would be "123,456.00", ten characters in a field of eight. The places
  // are dropped and the whole part is kept, right-aligned with its comma.
  EXPECT_EQ(lines[35].substr(45, 8), " 123,456");
}

TEST_F(ForecastReportLayout, AllocationPortfoliosAndAdvice) {
  std::vector<std::string> lines = PrintedLines(run);
  // Structure 3 starts on line 2 of page 2 (lines[58]); its row r is lines[57 + r].
  auto row = [&](int r) { return lines[57 + r]; };
  EXPECT_EQ(row(2), "            ASSET ALLOCATION");
  EXPECT_EQ(row(3), "     Stocks............should yield   -3.50% per year with  15.50% std. dev.");
  EXPECT_EQ(row(11), "     Expected return is     3.10% per year.");
  EXPECT_EQ(row(12), "     Expected std. dev. is  0.50% per year.");
  EXPECT_EQ(row(15), "       0% S&P 500 Stocks");
  // The conservative weights are 0, 0, 0, 100, 0, and T-bills are fourth in asset order. Rows 15
  // to 19 follow that order.
  EXPECT_EQ(row(18), "     100% 90 Day Treasury Bills");
  EXPECT_EQ(row(19), "       0% Gold");
  EXPECT_EQ(row(20), "     Expected return is     3.10% per year.");
  // The first advice line, after the five-blank indent and cut to 70 characters.
  EXPECT_EQ(row(44), "     " + std::string(69, 'a') + "X");
}

}  // namespace
