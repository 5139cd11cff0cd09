// DrawTimeChart on prepared fixture files, cell by cell: the marks of the
// actual and the forecast charts, the labels, the title, the dates and the
// legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "charts/chart_globals.h"
#include "charts/time_chart.h"
#include "platform/screen.h"

namespace drav::test {
namespace {

constexpr char kLegend[] = "# = Actual, + = Predicted,  2 = When both are equal";

class TimeChart : public ChartFiles {
 protected:
  // The marks of the plot area and the tick row under it (the title, date
  // and legend rows hold digits and marks of their own).
  std::vector<Mark> Marks(std::string_view which = "#+2") const {
    return MarksIn(screen_, 2, 23, 8, 67, which);
  }
  // The five labels, top to bottom.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (int row : {2, 7, 12, 17, 22}) labels.push_back(screen_.text_at(row, 1, 7));
    return labels;
  }
  std::string Title() const { return screen_.row_trimmed(1); }
  std::string Dates() const { return screen_.row_trimmed(24); }
};

// Columns 8..67 of the marks `marks` holds of character `ch`.
std::vector<int> ColumnsOf(const std::vector<Mark>& marks, char ch) {
  std::vector<int> columns;
  for (const Mark& m : marks) {
    if (m.ch == ch) columns.push_back(m.column);
  }
  std::sort(columns.begin(), columns.end());
  return columns;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> columns;
  for (int c = first; c <= last; ++c) columns.push_back(c);
  return columns;
}

TEST_F(TimeChart, ARampRisesOneRowEveryThreeMonths) {
  Add(1, 72, false);  // the S&P 500 of window column c is 100 + c
  Prepare(kGraphActual);
  Select(1, 0, 0, 0);
  Show(DrawTimeChart, [this] {
    std::vector<Mark> expected;
    for (int i = 1; i <= 60; ++i) expected.push_back({'#', (60 - i) / 3 + 2, 7 + i});
    std::vector<Mark> marks = Marks();
    std::sort(marks.begin(), marks.end(),
              [](const Mark& a, const Mark& b) { return a.column < b.column; });
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{" 172.00", " 157.00", " 142.00", " 127.00", " 112.00"}));
    EXPECT_EQ(Title(), std::string(28, ' ') + "S&P 500");
    // Months 72, 12 and 42 under the first, middle and last tick.
    EXPECT_EQ(Dates(), "       Dec 1965                  Jun 1968                     Dec 1970");
    EXPECT_EQ(screen_.row_trimmed(25), "");  // no legend
    EXPECT_EQ(screen_.text_at(23, 71, 77), " Exit |");
  });
}

TEST_F(TimeChart, TheFlatFileCharts57ActualsUnderItsForecasts) {
  Add(1, 134, true);
  Prepare(kGraphPredicted);
  Select(1, 0, 1, 3);
  Show(DrawTimeChart, [this] {
    const std::vector<Mark> marks = Marks();
    EXPECT_EQ(ColumnsOf(marks, '#'), Range(8, 64));
    EXPECT_EQ(ColumnsOf(marks, '+'), Range(8, 67));
    EXPECT_TRUE(ColumnsOf(marks, '2').empty());
    for (const Mark& m : marks) EXPECT_EQ(m.row, m.ch == '#' ? 22 : 2) << m.column;
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{" 405.71", " 404.29", " 402.86", " 401.43", " 400.00"}));
    EXPECT_NE(Title().find("S&P 500 Using 3mo Forecast"), std::string::npos);
    EXPECT_EQ(screen_.text_at(25, 10, 60), kLegend);
    // The end label is the newest month plus the horizon: 137, May 1976.
    EXPECT_EQ(screen_.text_at(24, 63, 70), "May 1976");
  });
  // The combined extremes stay in the series' cells.
  EXPECT_EQ(ActualData[ActualRow::kSp500][kMaximumColumn].scaled(), kFlatForecasts[0]);
  EXPECT_EQ(ActualData[ActualRow::kSp500][kMinimumColumn].scaled(), 40000);
}

TEST_F(TimeChart, ASecondForecastChartKeepsTheRangeTheFirstWidened) {
  Add(1, 134, true);
  Prepare(kGraphPredicted);
  Select(1, 0, 1, 12);
  Show(DrawTimeChart, [this] {
    EXPECT_EQ(Labels().front(), " 558.22");
    EXPECT_EQ(ColumnsOf(Marks(), '#'), Range(8, 55));  // 48 actual months
    EXPECT_EQ(ColumnsOf(Marks(), '+'), Range(8, 67));
  });
  Select(1, 0, 1, 3);
  Show(DrawTimeChart, [this] {
    EXPECT_EQ(Labels().front(), " 558.22");
    // 405.71 lies 19.3 rows below 558.22 on a scale of 7.911.
    for (const Mark& m : Marks("+")) EXPECT_EQ(m.row, 21) << m.column;
  });
}

TEST_F(TimeChart, A2OnlyWhereAnActualValueExists) {
  Add(1, 134, true);
  Prepare(kGraphPredicted);
  // Forecasts of 400 (the actual value) up to the newest month, then 0 in
  // the last three columns, on a chart from 0 to 405.71.
  ChartRow& predicted = PredictedData[1];
  for (int c = 13; c <= 69; ++c) ASSERT_EQ(predicted[c].store(400), platform::StoreStatus::kOk);
  for (int c = 70; c <= 72; ++c) predicted[c].clear();
  predicted[kMinimumColumn].clear();
  Select(1, 0, 0, 3);
  Show(DrawTimeChart, [this] {
    const std::vector<Mark> marks = Marks();
    EXPECT_EQ(ColumnsOf(marks, '2'), Range(8, 64));
    EXPECT_TRUE(ColumnsOf(marks, '#').empty());  // every one under a "2"
    // Past the newest month a forecast has no actual value to equal: the 0
    // lies where an actual 0 would, yet it is a "+".
    EXPECT_EQ(ColumnsOf(marks, '+'), Range(65, 67));
    for (const Mark& m : marks) EXPECT_EQ(m.row, m.ch == '2' ? 2 : 22) << m.column;
    EXPECT_EQ(screen_.row_trimmed(25), "");  // no legend without GraphLegendOn
  });
}

TEST_F(TimeChart, InflationAt12MonthsPairsItsRatesAndForecastsByTheirOffsets) {
  Add(1, 134, false);
  Prepare(kGraphPredicted);
  Select(0, 1, 1, 12);
  Show(DrawTimeChart, [this] {
    const std::vector<Mark> marks = Marks();
    std::vector<int> actual = ColumnsOf(marks, '#');
    for (int c : ColumnsOf(marks, '2')) actual.push_back(c);
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, Range(12, 58));  // rates 10 to 56
    for (const Mark& m : marks) {
      EXPECT_GE(m.column, 12);
      if (m.column > 58) {
        EXPECT_EQ(m.ch, '+') << m.column;
      }
    }
    // Past the newest rate only forecasts; those made before window column
    // 12 may lie beyond the extremes and so off the plot area.
    const std::vector<int> predicted = ColumnsOf(marks, '+');
    const std::vector<int> past_newest = Range(59, 67);
    EXPECT_TRUE(
        std::includes(predicted.begin(), predicted.end(), past_newest.begin(), past_newest.end()));
    EXPECT_NE(Title().find("Inflation Using 12mo Forecast"), std::string::npos);
  });
  EXPECT_GE(InflationRate[kMaximumColumn], PredictedData[14][kMaximumColumn].value() - 1e-9);
}

TEST_F(TimeChart, AFlatSeriesLiesOnTheMiddleRowWithEqualLabels) {
  Add(1, 72, true);
  Prepare(kGraphActual);
  Select(7, 0, 0, 0);
  Show(DrawTimeChart, [this] {
    const std::vector<Mark> marks = Marks();
    EXPECT_EQ(ColumnsOf(marks, '#'), Range(8, 67));
    for (const Mark& m : marks) EXPECT_EQ(m.row, 12);
    EXPECT_EQ(Labels(), std::vector<std::string>(5, " 350.00"));
    EXPECT_NE(Title().find("Gold Price"), std::string::npos);
  });
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(TimeChart, AValueAboveTheMaximumLiesAboveThePlotArea) {
  Add(1, 72, false);
  Prepare(kGraphActual);
  // The newest S&P 500 (column 72) above the maximum of the window: 175
  // against 172 lies a row above row 2, where the title field ends.
  ASSERT_EQ(ActualData[1][72].store(175), platform::StoreStatus::kOk);
  Select(1, 0, 0, 0);
  Show(DrawTimeChart, [this] {
    EXPECT_EQ(At(1, 67), "#");
    EXPECT_EQ(MarksIn(screen_, 2, 22, 67, 67, "#"), std::vector<Mark>{});
  });
}

TEST_F(TimeChart, FallingPricesShowNegativeInflationLabels) {
  Add(1, 72, false, [](int32_t n, MonthFigures& m) { m.cpi = 20000 - 10 * n; });
  Prepare(kGraphActual);
  Select(0, 1, 1, 0);
  Show(DrawTimeChart, [this] {
    for (const std::string& label : Labels()) {
      EXPECT_EQ(label.substr(0, 3), "  -") << label;
      EXPECT_EQ(label.size(), 7u);
    }
    EXPECT_EQ(ColumnsOf(Marks(), '#').size(), 56u);
    EXPECT_GE(ColumnsOf(Marks(), '#').front(), 12);
    // GraphLegendOn 1 with no horizon: the plain title and the legend.
    EXPECT_EQ(Title(), std::string(19, ' ') + "Inflation");
    EXPECT_EQ(screen_.text_at(25, 10, 60), kLegend);
  });
}

TEST_F(TimeChart, CpiAndUnemploymentEndAtTheThirdRecordFromTheEnd) {
  Add(409, 480, false);
  Prepare(kGraphActual);
  Select(1, 0, 0, 0);
  Show(DrawTimeChart, [this] {
    EXPECT_EQ(Dates(), "       Dec 1999                  Jun 2002                     Dec 2004");
  });
  Select(8, 0, 0, 12);  // CPI: the horizon does not count
  Show(DrawTimeChart, [this] {
    EXPECT_EQ(Dates(), "       Oct 1999                  Apr 2002                     Oct 2004");
    // Window months 11 to 70 in columns 8 to 67.
    EXPECT_EQ(ColumnsOf(Marks("#"), '#'), Range(8, 67));
  });
}

TEST_F(TimeChart, MonthsBeforeJanuary1965TakeTheirFlooredNamesAndYears) {
  Add(1, 30, false);
  Select(1, 0, 0, 0);
  TimeChartFigures figures;
  ComputeChartDates(figures);
  EXPECT_EQ(figures.dates.end, 30);
  EXPECT_EQ(figures.start_month.view(), "Jun");
  EXPECT_EQ(figures.start_year, 1962);  // month -30
  EXPECT_EQ(figures.middle_month.view(), "Dec");
  EXPECT_EQ(figures.middle_year, 1964);  // month 0
}

TEST_F(TimeChart, ARedrawLeavesTheScreenAsItWas) {
  Add(1, 134, false);
  Prepare(kGraphPredicted);
  Select(7, 0, 1, 6);
  TimeChartFigures figures;
  platform::Window window(TimeChartWindow(figures));
  window.open();
  DrawTimeChartTurn(figures, window);
  const platform::ScreenBuffer first = platform::screen_buffer();
  DrawTimeChartTurn(figures, window);
  EXPECT_EQ(platform::screen_buffer(), first);
  window.close();
}

}  // namespace
}  // namespace drav::test
