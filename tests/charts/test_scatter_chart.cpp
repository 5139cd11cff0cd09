// DrawOneVersusAnotherChart on prepared fixture files, cell by cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "charts/chart_globals.h"
#include "charts/chart_labels.h"
#include "charts/scatter_chart.h"
#include "platform/screen.h"

namespace drav::test {
namespace {

// Series numbers for Select, X axis first and Y axis second. They are not the time chart tests'
// numbers: there gold is 7.
constexpr int kGold = 5, kSp500 = 1, kInflation = 4;

class ScatterChart : public ChartFiles {
 protected:
  // 72 rising months whose gold is lowest in window column 13 (the first
  // point) and highest in column 72 (the last): month 12 lies between.
  void AddRisingGold() {
    Add(1, 72, false, [](int32_t n, MonthFigures& m) {
      // In hundredths, so 204.00. Left to rise with the others, month 12 would lie below column 13
      // and take over the minimum.
      if (n == 12) m.gold = 20400;
    });
    Prepare(kGraphActual);
  }
  // Scans the whole screen, not just the plot area, because a point outside the extremes can land
  // on a label or title row.
  std::vector<Mark> Marks() const { return MarksIn(screen_, 1, 25, 1, 80, "*"); }
};

TEST_F(ScatterChart, OneSeriesAgainstItselfIsARisingDiagonal) {
  AddRisingGold();
  Select(kGold, kGold, 0, 0);
  Show(DrawOneVersusAnotherChart, [this] {
    std::vector<Mark> marks = Marks();
    ASSERT_EQ(marks.size(), 60u);
    std::sort(marks.begin(), marks.end(),
              [](const Mark& a, const Mark& b) { return a.column < b.column; });
    EXPECT_EQ(marks.front(), (Mark{'*', 22, 10}));  // both minima
    EXPECT_EQ(marks.back(), (Mark{'*', 2, 70}));    // both maxima
    // The 59 steps between 60 points cover 60 columns but only 20 rows. Each step is about 1.02
    // columns, so columns strictly rise, and about 0.34 rows, so neighbours may share a row.
    for (std::size_t k = 1; k < marks.size(); ++k) {
      EXPECT_GT(marks[k].column, marks[k - 1].column);
      EXPECT_LE(marks[k].row, marks[k - 1].row);
    }
    EXPECT_EQ(screen_.text_at(25, 10, 44), CentredTitle("X axis Actual Gold", 35));
    EXPECT_EQ(screen_.text_at(1, 10, 44), CentredTitle("Y axis Actual Gold", 35));
    EXPECT_EQ(screen_.text_at(24, 7, 13), " 201.30");
    EXPECT_EQ(screen_.text_at(24, 66, 72), " 207.20");
    EXPECT_EQ(screen_.text_at(2, 3, 9), " 207.20");
    EXPECT_EQ(screen_.text_at(22, 3, 9), " 201.30");
  });
}

TEST_F(ScatterChart, InflationOnAnAxisGives56Points) {
  Add(1, 72, false);
  Prepare(kGraphActual);
  Select(kSp500, kInflation, 0, 0);
  Show(DrawOneVersusAnotherChart, [this] {
    // Four fewer than the 60 months of the other series: a point needs a value on both axes, so
    // the count is the same with the axes swapped below.
    EXPECT_EQ(Marks().size(), 56u);
    EXPECT_NE(screen_.row(1).find("Y axis Actual Inflation"), std::string::npos);
  });
  Select(kInflation, kSp500, 0, 0);
  Show(DrawOneVersusAnotherChart, [this] { EXPECT_EQ(Marks().size(), 56u); });
}

TEST_F(ScatterChart, FlatSeriesMeetInTheMiddle) {
  Add(1, 72, true);
  Prepare(kGraphActual);
  Select(kGold, kSp500, 0, 0);
  Show(DrawOneVersusAnotherChart, [this] {
    // All 60 points fall on one cell, midway between rows 2 and 22 and columns 10 and 70, so a
    // scan of cells finds a single mark.
    EXPECT_EQ(Marks(), (std::vector<Mark>{{'*', 12, 40}}));
    for (int column : {7, 22, 37, 52, 66})
      EXPECT_EQ(screen_.text_at(24, column, column + 6), " 350.00");
  });
  EXPECT_FALSE(platform::check_fp_faults());
}

TEST_F(ScatterChart, MarksAreWrittenOverTheFields) {
  // Prepare runs in here, before the store below, so the extremes stay 112 and 172 and the changed
  // point falls 67.5 * 20 / 60 = 22.5 rows under row 2.
  AddRisingGold();
  // The first S&P 500 point 67.5 under the maximum of a 60-point range
  // lies on row 24, in the X minimum label under the first gold point.
  ASSERT_EQ(ActualData[ActualRow::kSp500][13].store(104.5L), platform::StoreStatus::kOk);
  Select(kGold, kSp500, 0, 0);
  Show(DrawOneVersusAnotherChart, [this] {
    // Column 10 is the fourth cell of the label " 201.30", so the mark replaces its "1".
    EXPECT_EQ(screen_.text_at(24, 7, 13), " 20*.30");
    EXPECT_EQ(Marks().size(), 60u);
  });
}

TEST_F(ScatterChart, ARedrawLeavesTheScreenAsItWas) {
  Add(1, 72, false);
  Prepare(kGraphActual);
  Select(0, 9, 0, 0);  // unemployment against the CPI
  OneVersusAnotherFigures figures;
  platform::Window window(OneVersusAnotherWindow(figures));
  window.open();
  DrawOneVersusAnotherTurn(figures, window);
  const platform::ScreenBuffer first = platform::screen_buffer();
  // Two blank screens would also compare equal, so the first drawing must hold marks.
  int marks = 0;
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) marks += first.at(r, c).ch == U'*' ? 1 : 0;
  }
  EXPECT_GT(marks, 0);
  DrawOneVersusAnotherTurn(figures, window);
  EXPECT_EQ(platform::screen_buffer(), first);
  window.close();
}

}  // namespace
}  // namespace drav::test
