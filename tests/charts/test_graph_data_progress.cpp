// What GraphDataProgressWindow shows while the preparation runs: the steps
// in order and the cells of each bar, under round-toward-zero arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_globals.h"
#include "charts/graph_data_preparation.h"
#include "forecast/test_model_fixture.h"
#include "platform/screen.h"
#include "progress_recorder.h"
#include "support/golden_screen.h"

namespace drav::test {
namespace {

// The recorded value of a bar that has been blanked, kept apart from 0, which is a bar drawn with
// no cell filled yet.
constexpr int kBlank = -1;

class GraphDataProgressShown : public ScreenModelFiles {
 protected:
  void SetUp() override {
    ScreenModelFiles::SetUp();
    // The 134 months go in as one transaction, and the preparation runs only after the commit.
    ASSERT_EQ(DravData.begin_transaction(), 0);
    for (int32_t n = 1; n <= 134; ++n) AddMonth(n, FiguresOfMonth(n));
    ASSERT_EQ(DravData.commit(), 0);
  }
  void TearDown() override {
    // The mode is a global that outlives the fixture, so it is put back for the tests that follow.
    GraphMode = 0;
    ScreenModelFiles::TearDown();
  }
  void Prepare(uint8_t mode) {
    // The session lasts only for this call, so the recorder sees the preparation and nothing of
    // the set-up.
    platform::ScreenSession session(recorder_, screen_, screen_);
    GraphMode = mode;
    PrepareGraphData();
  }

  // Wraps the screen of the base class, which is constructed first and destroyed last.
  ProgressRecorder recorder_{screen_};
};

// The bars of a counted step: they never shrink, the first is `first`, the
// last `last`.
void ExpectCountedBars(const std::vector<int>& bars, int first, int last) {
  // Must stop the function here, since front and back are undefined on an empty vector.
  ASSERT_FALSE(bars.empty());
  EXPECT_EQ(bars.front(), first);
  EXPECT_EQ(bars.back(), last);
  for (std::size_t k = 1; k < bars.size(); ++k) EXPECT_GE(bars[k], bars[k - 1]) << k;
}

TEST_F(GraphDataProgressShown, ModeOneStepsAndBars) {
  Prepare(kGraphPredicted);
  EXPECT_EQ(recorder_.Messages(),
            (std::vector<std::string>{"", "Loading Data", "Sorting", "Computing", "Predicting", "",
                                      "Final Sort"}));
  // 72 of 80 steps fill 44 cells, the first one none; then the bar blanks.
  std::vector<int> loading = recorder_.Bars("Loading Data");
  // The closing blank is checked and removed first; as -1 it would break the rule that the bars
  // never shrink.
  ASSERT_EQ(loading.back(), kBlank);
  loading.pop_back();
  ExpectCountedBars(loading, 0, 44);
  EXPECT_EQ(recorder_.Bars("Sorting"), (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
  EXPECT_EQ(recorder_.Bars("Computing"), (std::vector<int>{kBlank, 10}));
  ExpectCountedBars(recorder_.Bars("Predicting"), 0, 50);
  // 3 of 15 is 9 cells, not 10.
  EXPECT_EQ(recorder_.Bars("Final Sort"), (std::vector<int>{kBlank, 3, 6, 9, 13, 16, 19, 23, 26, 29,
                                                            33, 36, 39, 43, 46, 50, kBlank}));
}

TEST_F(GraphDataProgressShown, ModeTwoStepsAndBars) {
  Prepare(kGraphChanges);
  EXPECT_EQ(recorder_.Messages(),
            (std::vector<std::string>{"", "Loading Data", "Computing", "Predicting", "",
                                      "Final Sort", "% 3mo Change", "% 6mo Change", "% 12mo Change",
                                      "Correlation", "Scaling Graph"}));
  // This mode takes no extremes of the levels, so the step only blanks the bar and there is no
  // "Sorting" step either.
  EXPECT_EQ(recorder_.Bars("Final Sort"), (std::vector<int>{kBlank}));
  for (const char* step : {"% 3mo Change", "% 6mo Change", "% 12mo Change"}) {
    SCOPED_TRACE(step);
    ExpectCountedBars(recorder_.Bars(step), 0, 50);
  }
  // The leading 50 is the full bar of the 12-month step, still standing when the message changes;
  // the three bars after it belong to this step.
  EXPECT_EQ(recorder_.Bars("Correlation"), (std::vector<int>{50, 15, 30, 45}));
  // Sixteen steps of 3 cells end at 48, so this bar never fills.
  EXPECT_EQ(recorder_.Bars("Scaling Graph"), (std::vector<int>{kBlank, 3, 6, 9, 12, 15, 18, 21, 24,
                                                               27, 30, 33, 36, 39, 42, 45, 48}));
  // The window ends 48 full cells and 2 light ones.
  const auto last = recorder_.FrameOf({"Scaling Graph", 48});
  // The frame is optional, and the golden comparison dereferences it.
  ASSERT_TRUE(last);
  EXPECT_TRUE(drav_test::MatchesGoldenScreen(*last, "graph_data_progress"));
  EXPECT_EQ(recorder_.states().back(), (ProgressState{"Scaling Graph", 48}));
}

TEST_F(GraphDataProgressShown, ModeZeroStopsAfterTheInflationRate) {
  Prepare(kGraphActual);
  EXPECT_EQ(recorder_.Messages(),
            (std::vector<std::string>{"", "Loading Data", "Sorting", "Computing"}));
  // Nothing blanks the bar or draws after it, so the window is left at 10 cells.
  EXPECT_EQ(recorder_.states().back(), (ProgressState{"Computing", 10}));
}

}  // namespace
}  // namespace drav::test
