// DrawChangeCompareChart on change series and scales set directly, cell by
// cell: the positions of the points, the labels, the caption and the
// correlation line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "charts/change_chart.h"
#include "charts/chart_globals.h"
#include "charts/chart_labels.h"
#include "platform/screen.h"

namespace drav::test {
namespace {

class ChangeChart : public ChartFiles {
 protected:
  void SetUp() override {
    ChartFiles::SetUp();
    Add(1, 3, false);
  }
  // These tables are globals that outlive the test. The tests set a few pairs and count on the
  // rest being zero, so leftovers would add marks to a later chart.
  void TearDown() override {
    ActualChange = {};
    PredictedChange = {};
    ChangeCorrelation = {};
    ActualChangeExtremes = {};
    PredictedChangeExtremes = {};
    ActualChangeMax = {};
    PredictedChangeMax = {};
    ActualChangeScale = {};
    PredictedChangeScale = {};
    ChartFiles::TearDown();
  }

  // The whole-number maxima of change row r and their scales, as the change
  // scaling computes them.
  static void Scale(int r, int16_t actual_max, int16_t predicted_max) {
    ActualChangeMax[r] = actual_max;
    PredictedChangeMax[r] = predicted_max;
    // The plot reaches 10 rows above and below row 12 and 25 columns to each side of column 40.
    // Maxima of 10 and 5 give 1 row and 5 columns per unit. Neither maximum may be 0, as both are
    // divisors.
    ActualChangeScale[r] = static_cast<double>(platform::Real(10) / actual_max);
    PredictedChangeScale[r] = static_cast<double>(platform::Real(25) / predicted_max);
  }
  static void Extremes(ChangeExtremeTable& table, int quantity, int horizon, platform::Real largest,
                       platform::Real smallest) {
    ASSERT_EQ(table[quantity][kLargest][horizon].store(largest), platform::StoreStatus::kOk);
    ASSERT_EQ(table[quantity][kSmallest][horizon].store(smallest), platform::StoreStatus::kOk);
  }

  // Lists cells, not points: pairs that land on the same cell give one mark.
  std::vector<Mark> Marks() const {
    std::vector<Mark> marks = MarksIn(screen_, 1, 25, 1, 80, "*");
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
      return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return marks;
  }
  // The four label readers return fixed columns with their padding, so the expected strings check
  // alignment as well as the number.
  std::string Top() const { return screen_.text_at(2, 37, 42); }
  std::string Bottom() const { return screen_.text_at(23, 36, 42); }
  std::string Left() const { return screen_.text_at(12, 6, 12); }
  std::string Right() const { return screen_.text_at(12, 67, 72); }
};

TEST_F(ChangeChart, ExactScalesReachTheEndsAndTheCrossingOfTheAxes) {
  Scale(1, 10, 5);
  // Pairs are actual, then predicted. With scales 1 and 5, {10, -5} lands on row 12 - 10 = 2,
  // column 40 - 25 = 15, and {0, 5} on row 12, column 65.
  const double changes[][2] = {{10, -5}, {5, 0}, {0, 5}, {-10, 0}, {20, 0}};
  for (int j = 1; j <= 5; ++j) {
    ActualChange[1][j] = changes[j - 1][0];
    PredictedChange[1][j] = changes[j - 1][1];
  }
  Select(1, 0, 0, 3);
  Show(DrawChangeCompareChart, [this] {
    // An actual change of 20 lies above the screen; the 64 zero pairs on
    // the crossing.
    EXPECT_EQ(Marks(),
              (std::vector<Mark>{
                  {'*', 2, 15}, {'*', 7, 40}, {'*', 12, 40}, {'*', 12, 65}, {'*', 22, 40}}));
    EXPECT_EQ(screen_.text_at(24, 23, 57), CentredTitle("S&P500 3mo Prediction", 35));
    EXPECT_EQ(screen_.text_at(24, 73, 79), " Exit |");
  });
}

TEST_F(ChangeChart, ScalesBelowTheirQuotientsFallShort) {
  // The expected cells fit scales a hair under 10/11 and 25/3, with distances counted from row 2
  // and column 15 and cut to whole cells. A zero pair lies just under 10 rows down and 25 columns
  // across, so it falls on 11,39 instead of 12,40, while 3 reaches column 64 instead of 65.
  Scale(1, 11, 3);
  const double changes[][2] = {{11, 3}, {-11, 0}, {0, -3}};
  for (int j = 1; j <= 3; ++j) {
    ActualChange[1][j] = changes[j - 1][0];
    PredictedChange[1][j] = changes[j - 1][1];
  }
  Select(1, 0, 0, 3);
  Show(DrawChangeCompareChart, [this] {
    EXPECT_EQ(Marks(),
              (std::vector<Mark>{{'*', 2, 64}, {'*', 11, 15}, {'*', 11, 39}, {'*', 21, 39}}));
  });
}

TEST_F(ChangeChart, LabelsAreSymmetricAndShowTheirSigns) {
  Scale(7, 31, 40);
  // The larger magnitude labels both ends of an axis: 31.2 beats 23.75, giving 31.20 and -31.20.
  // The decimals show that the label comes from these extremes and not from the whole-number
  // maximum 31.
  Extremes(ActualChangeExtremes, 2, 2, 23.75L, -31.2L);
  Extremes(PredictedChangeExtremes, 2, 2, 40, 2);
  Select(3, 0, 0, 6);  // T-bill at 6 months: change row 7
  Show(DrawChangeCompareChart, [this] {
    EXPECT_EQ(Top(), " 31.20");
    EXPECT_EQ(Bottom(), " -31.20");
    EXPECT_EQ(Left(), " -40.00");
    EXPECT_EQ(Right(), " 40.00");
  });
  // Equal extremes take the other rule: a top and right label below 0.
  Extremes(ActualChangeExtremes, 2, 2, 5, 5);
  Extremes(PredictedChangeExtremes, 2, 2, 12.5L, 12.5L);
  Show(DrawChangeCompareChart, [this] {
    EXPECT_EQ(Top(), " -5.00");
    EXPECT_EQ(Bottom(), "   5.00");
    EXPECT_EQ(Left(), "  12.50");
    EXPECT_EQ(Right(), "-12.50");
  });
}

TEST_F(ChangeChart, InflationAtSixMonthsHas50PointsAndItsCorrelation) {
  // Change rows run through five quantities per horizon, so inflation, the fourth, is row 4 at 3
  // months and row 5 + 4 = 9 at 6 months.
  Scale(9, 1, 1);
  for (int j = 1; j <= 50; ++j) PredictedChange[9][j] = 1;  // column 65
  // Were it drawn, it would leave a second mark at column 40 - 25 = 15.
  PredictedChange[9][51] = -1;                              // past the 50: not drawn
  ChangeCorrelation[9] = 0.87249;
  Select(0, 1, 0, 6);
  Show(DrawChangeCompareChart, [this] {
    EXPECT_EQ(Marks(), (std::vector<Mark>{{'*', 12, 65}}));
    EXPECT_EQ(screen_.text_at(24, 23, 57), CentredTitle("Inflation 6mo Prediction", 35));
    EXPECT_EQ(screen_.row_trimmed(1), std::string(22, ' ') + "Correlation = 0.872");
  });
  ChangeCorrelation[9] = -0.5;
  Show(DrawChangeCompareChart,
       [this] { EXPECT_EQ(screen_.text_at(1, 23, 42), "Correlation = -0.500"); });
}

TEST_F(ChangeChart, TwoSelectionsAreDrawnTheLaterOverTheEarlier) {
  Scale(1, 10, 10);
  Scale(4, 10, 10);
  // Every drawn pair of both series needs a value, since one left at zero would add a mark on the
  // crossing at 12,40.
  for (int j = 1; j <= 69; ++j) {
    ActualChange[1][j] = 10;  // row 2, column 15
    PredictedChange[1][j] = -10;
  }
  for (int j = 1; j <= 53; ++j) {
    ActualChange[4][j] = -10;  // row 22, column 65
    PredictedChange[4][j] = 10;
  }
  Select(1, 1, 0, 3);
  Show(DrawChangeCompareChart, [this] {
    EXPECT_EQ(Marks(), (std::vector<Mark>{{'*', 2, 15}, {'*', 22, 65}}));
    // Both captions share row 24, and the later selection's is the one left showing.
    EXPECT_NE(screen_.row(24).find("Inflation 3mo Prediction"), std::string::npos);
  });
}

TEST_F(ChangeChart, NothingSelectedShowsTheEmptyFrame) {
  Scale(1, 10, 10);
  // The horizon 4 is none of 3, 6 and 12, so series 1 matches no change row even though row 1 has
  // scales. Had it been drawn, its zero pairs would show on the crossing.
  Select(1, 0, 0, 4);
  Show(DrawChangeCompareChart, [this] {
    EXPECT_TRUE(Marks().empty());
    EXPECT_EQ(screen_.text_at(1, 23, 57), std::string(35, ' '));
    EXPECT_EQ(screen_.text_at(24, 23, 57), std::string(35, ' '));
    EXPECT_EQ(Top(), "  0.00");
    EXPECT_EQ(Left(), "   0.00");
    EXPECT_EQ(screen_.text_at(25, 11, 69),
              "Showing % of Change, Predicted on X axis, Actual on Y axis.");
    EXPECT_EQ(screen_.text_at(13, 68, 76), "Predicted");
  });
}

TEST_F(ChangeChart, ARedrawLeavesTheScreenAsItWas) {
  Scale(15, 7, 3);
  for (int j = 1; j <= 60; ++j) {
    ActualChange[15][j] = j % 15 - 7;
    // Reaches 3.3 either way, past the maximum of 3, so the redraw also covers points beyond the
    // ends of the predicted axis.
    PredictedChange[15][j] = (j % 7 - 3) * 1.1;
  }
  Select(7, 0, 0, 12);
  ChangeChartFigures figures;
  platform::Window window(ChangeChartWindow(figures));
  window.open();
  DrawChangeCompareTurn(figures, window);
  // Copied before the second turn, which draws into the same open window; the comparison then
  // covers the whole screen, not only the marks.
  const platform::ScreenBuffer first = platform::screen_buffer();
  DrawChangeCompareTurn(figures, window);
  EXPECT_EQ(platform::screen_buffer(), first);
  window.close();
}

}  // namespace
}  // namespace drav::test
