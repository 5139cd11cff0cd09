// Golden screens of the four selection screens at their first visit and
// of the chart each draws on the shipped data (the end-to-end test of the
// charts compares the program's screens with the same files).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "chart_fixture.h"
#include "charts/chart_selection.h"
#include "platform/keys.h"
#include "support/golden_screen.h"

namespace drav::test {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;
using platform::kEscKey;
using platform::KeyCode;

class GoldenCharts : public ChartFiles {
 protected:
  void SetUp() override {
    ChartFiles::SetUp();
    UseShippedData();
  }
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }
  // The selection screen as it opens, the chart that `keys` draw from it,
  // then Esc twice: out of the chart and off the screen.
  void Show(void (*select)(), const char* screen, std::initializer_list<KeyCode> keys,
            const char* chart) {
    screen_.then(Matches(screen)).keys(keys).then(Matches(chart)).keys({kEscKey, kEscKey});
    select();
    EXPECT_TRUE(screen_.script_done());
  }
};

TEST_F(GoldenCharts, DataVsTimeOfTheSp500) {
  Show(SelectActualDataGraph, "chart_select_data_vs_time", {alt_key('P')}, "chart_time_sp500");
}

TEST_F(GoldenCharts, ActualVsPredictedSp500At3Months) {
  Show(SelectChangeCompareGraph, "chart_select_actual_vs_predicted", {alt_key('P')},
       "chart_change_sp500_3mo");
}

TEST_F(GoldenCharts, PredictedActualVsTimeOfInflationAt12Months) {
  using platform::kDownKey;
  using platform::kRightKey;
  Show(SelectPredictedActualGraph, "chart_select_predicted_actual",
       {kRightKey, kRightKey, platform::kTabKey, kDownKey, kDownKey, kDownKey, alt_key('P')},
       "chart_time_inflation_12mo");
}

TEST_F(GoldenCharts, OneVariableVsAnotherTbondAgainstTheSp500) {
  Show(SelectOneVersusAnotherGraph, "chart_select_one_vs_another",
       {platform::kTabKey, platform::kDownKey, platform::kDownKey, alt_key('P')},
       "chart_scatter_sp500_tbond");
}

}  // namespace
}  // namespace drav::test
