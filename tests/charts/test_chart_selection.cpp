// The four chart-selection screens: what Plot sets and draws, when it
// acts, the choices kept between visits, help, and the files too short for
// a chart.
#include <gtest/gtest.h>

#include <string>

#include "chart_fixture.h"
#include "charts/chart_globals.h"
#include "charts/chart_selection.h"
#include "charts/chart_selection_windows.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav::test {
namespace {

using platform::alt_key;
using platform::kDownKey;
using platform::kEnterKey;
using platform::kEscKey;
using platform::kRightKey;
using platform::kShiftTabKey;
using platform::kTabKey;
using platform::kUpKey;

// The chart selection as one text: series, series2, legend, horizon.
std::string Selection() {
  // The first three are decimals with two places, so their scaled values are divided by 100; the
  // horizon is a plain integer. Inflation at 12 months with the legend reads "0 1 1 12".
  return std::to_string(GraphSeries.scaled() / 100) + " " +
         std::to_string(GraphSeries2.scaled() / 100) + " " +
         std::to_string(GraphLegendOn.scaled() / 100) + " " + std::to_string(GraphHorizon);
}

class ChartSelection : public ChartFiles {
 protected:
  // Looks at the screen as it is when called, so it belongs inside a scripted step; called while
  // the script is still being built, it would see the screen before the dialog opens.
  bool Showing(const std::string& text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }
  // At the next chart: the selection and a text it shows; then Esc.
  void ExpectChart(const std::string& selection, const std::string& text) {
    // This only queues the steps; they run later, inside the Select call of the test. The lambda
    // therefore copies both strings, since the arguments are gone by then, and the call must come
    // before the Select call.
    screen_
        .then([this, selection, text] {
          EXPECT_EQ(Selection(), selection);
          EXPECT_TRUE(Showing(text)) << screen_.snapshot();
          EXPECT_TRUE(Showing(" Exit |"));
        })
        .key(kEscKey);
  }
};

TEST_F(ChartSelection, DataVsTimeAtStartChartsTheFirstOptionOnce) {
  Add(1, 72, false);
  screen_.then([this] { EXPECT_TRUE(Showing("•1. S&P 500")); }).key(alt_key('P'));
  ExpectChart("1 0 0 0", "S&P 500");
  // Back on the screen, Esc cancels: the chart was drawn once.
  screen_.then([this] { EXPECT_TRUE(Showing("Actual data plotted against time.")); }).key(kEscKey);
  // The call returns only when the script has taken the user off the screen, so every key it needs
  // is queued above.
  SelectActualDataGraph();
  // A step left over would mean the screen closed early or a chart was not drawn as often as
  // expected.
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(ActualSeriesChoice.view(), "1");
}

TEST_F(ChartSelection, PlotActsWhenTheFocusArrivesAndWhenPressedAgain) {
  Add(1, 72, false);
  screen_.keys({kDownKey, kDownKey, kTabKey});  // "3. Tbill", then Tab onto Plot
  ExpectChart("3 0 0 0", "90 Day Treasury Bill Rate");
  // Tab alone drew the first chart because the focus reached Plot. The focus does not move now, so
  // this checks that a press acts as well.
  screen_.key(kEnterKey);  // Plot has kept the focus
  ExpectChart("3 0 0 0", "90 Day Treasury Bill Rate");
  screen_.key(alt_key('C'));
  SelectActualDataGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, ForecastTimeChartOfInflationAt12Months) {
  Add(1, 134, false);
  // Right twice moves the type from 3 to 12, Tab goes to the series group, and Down three times
  // moves from option 1 to option 4.
  screen_.keys({kRightKey, kRightKey, kTabKey, kDownKey, kDownKey, kDownKey, alt_key('P')});
  // Inflation is not charted through the first series code: option 4 sets that to 0 and the second
  // one to 1.
  ExpectChart("0 1 1 12", "Inflation Using 12mo Forecast");
  screen_.key(kEscKey);
  SelectPredictedActualGraph();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(ForecastTypeChoice.view(), "12");
  EXPECT_EQ(ForecastSeriesChoice.view(), "4");

  // The choices stay for the next visit; "Data vs. Time" then charts its
  // own series without the inflation and the legend left by this screen.
  screen_.then([this] {
    EXPECT_TRUE(Showing("•12"));
    EXPECT_TRUE(Showing("•4. Inflation"));
  });
  // No option is touched on this visit, so the chart can only come from the choices kept from the
  // first one.
  screen_.key(alt_key('P'));
  ExpectChart("0 1 1 12", "# = Actual, + = Predicted,  2 = When both are equal");
  screen_.key(kEscKey);
  SelectPredictedActualGraph();
  // Queued ahead of ExpectChart, whose last step is the Esc that leaves the chart; after it the
  // check would look at the selection screen.
  screen_.key(alt_key('P')).then([this] { EXPECT_FALSE(Showing("When both are equal")); });
  ExpectChart("1 0 0 0", "S&P 500");
  screen_.key(kEscKey);
  SelectActualDataGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, AForecastTypeAloneChartsTheFirstSeriesWithTheLegend) {
  Add(1, 134, true);
  // The series group is never visited, so its first option stands: series 1, with 6 months from
  // the single Right.
  screen_.keys({kRightKey, alt_key('P')});
  ExpectChart("1 0 1 6", "S&P 500 Using 6mo Forecast");
  screen_.key(kEscKey);
  SelectPredictedActualGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, ActualVsPredictedTakesThreeMonthsUntilATypeIsChosen) {
  Add(1, 134, false);
  screen_.then([this] { EXPECT_TRUE(Showing("•3 ")); }).key(alt_key('P'));
  ExpectChart("1 0 0 3", "S&P500 3mo Prediction");
  // Back from Plot to the type group: "6", then the series "5. Gold".
  screen_.keys({kShiftTabKey, kShiftTabKey, kRightKey, kTabKey, kUpKey, alt_key('P')});
  // Up from the first option wraps round to the last, option 5. The chart gets the code of the
  // series, not its place in the list, so gold is 7.
  ExpectChart("7 0 0 6", "Gold 6mo Prediction");
  screen_.key(kEscKey);
  SelectChangeCompareGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, OneVariableAgainstAnotherTakesBothCodes) {
  Add(1, 72, false);
  // Up wraps the X group from its first option to the one coded 0, and three times Down takes the
  // Y group from 1 to 4.
  screen_.keys({kUpKey, kTabKey, kDownKey, kDownKey, kDownKey, alt_key('P')});
  ExpectChart("0 4 0 0", "X axis Actual Unemp");
  screen_.key(kEscKey);
  SelectOneVersusAnotherGraph();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(ScatterChoiceX.view(), "0");
  EXPECT_EQ(ScatterChoiceY.view(), "4");
}

TEST_F(ChartSelection, HelpShowsTheScreensTopicAndKeepsTheChoices) {
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  Add(1, 72, false);
  screen_.keys({kTabKey, kDownKey, alt_key('H')});
  screen_.then([this] { EXPECT_TRUE(Showing("Choose the indicator for the X axis")); });
  // The first Esc closes only the help; the selection screen is still open below it with its
  // choice marked, and needs an Esc of its own.
  screen_.key(kEscKey).then([this] {
    EXPECT_FALSE(Showing("Choose the indicator for the X axis"));
    EXPECT_TRUE(Showing("•2. Tbill"));
  });
  screen_.key(kEscKey);
  SelectOneVersusAnotherGraph();
  platform::set_help_file("");
  EXPECT_TRUE(screen_.script_done());
  // Leaving with Esc does not undo a choice: the 2 picked before the help was opened is still
  // stored.
  EXPECT_EQ(ScatterChoiceY.view(), "2");
}

TEST_F(ChartSelection, AFileTooShortGivesAWarningAndNoScreen) {
  // The forecast charts need 134 months because their 72 columns are months 63 to 134, which
  // leaves 62 earlier months for the forecasts to draw on.
  Add(1, 100, false);
  screen_
      .then([this] {
        EXPECT_TRUE(Showing("This chart needs 134 months of data,"));
        EXPECT_TRUE(Showing("but the data file holds 100."));
      })
      .key(kEnterKey);
  SelectPredictedActualGraph();
  EXPECT_TRUE(screen_.script_done());
  // An untouched buffer shows both that the warning was removed again and that the selection
  // screen was never drawn.
  EXPECT_EQ(platform::screen_buffer(), platform::ScreenBuffer());  // nothing else showed

  // 72 months are enough for the actual data.
  screen_.key(alt_key('P'));
  ExpectChart("1 0 0 0", "S&P 500");
  screen_.key(kEscKey);
  SelectActualDataGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, FewerThan72MonthsGiveNoActualChart) {
  // One month below the limit; the tests with 72 months cover the limit itself.
  Add(1, 71, false);
  screen_.then([this] { EXPECT_TRUE(Showing("This chart needs 72 months of data,")); });
  screen_.key(kEnterKey);
  SelectOneVersusAnotherGraph();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(ChartSelection, FailedForecastsAreNamedAndGiveNoScreen) {
  Add(1, 134, true, [](int32_t n, MonthFigures& m) {
    if (n == 100) m.sppe = 0;  // the model divides by it
  });
  // Month 100 is read by the forecasts made at months 100 to 124, which makes 25 failures from one
  // bad record.
  screen_.then([this] { EXPECT_TRUE(Showing("No forecast could be made for 25 months:")); });
  screen_.key(kEnterKey);
  SelectChangeCompareGraph();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(platform::screen_buffer(), platform::ScreenBuffer());
}

TEST(ChartSelectionWindows, EachWindowHasItsHelpTopic) {
  // Local strings take the place of the global choices, so building the windows leaves the choices
  // of the other tests alone.
  platform::FixedString<1> series{}, x{};
  platform::FixedString<2> type{};
  for (const platform::WindowTemplate& t :
       {ActualDataGraphWindow(series), PredictedActualGraphWindow(type, series),
        ChangeCompareGraphWindow(type, series), OneVersusAnotherGraphWindow(x, series)}) {
    EXPECT_TRUE(platform::read_help_topic(DRAV_SOURCE_DIR "/data/DRAV.HLP", t.help_id))
        << "no help topic " << t.help_id;
  }
}

}  // namespace
}  // namespace drav::test
