// The historical month picker on the virtual screen over a fixture DRAVDATA.
#include <gtest/gtest.h>

#include "forecast/forecast_procedure.h"
#include "forecast/historical_picker.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "test_model_fixture.h"

namespace drav::test {
namespace {

using platform::alt_key;

// Keys, clicks and checks are queued on the screen before BrowseHistoricalMonths is called, and
// the picker and the report viewer consume them in that order. A check queued with then() sees the
// screen as it stands at that point. script_done() afterwards proves that nothing in the queue was
// left over.
class Picker : public ScreenModelFiles {
 protected:
  // Row r (1..17) of the list: screen row 3 + r, columns 4 to 23.
  std::string ListRow(int r) const { return screen_.text_at(3 + r, 4, 23); }
  // The closure keeps only the pointer to the label and runs later, so the label must outlive the
  // call; the tests pass string literals.
  std::function<void()> ShowsReportFor(const char* label) {
    return [this, label] {
      std::string shown = screen_.snapshot();
      EXPECT_NE(
          shown.find(std::string(label) + "   QUANTIVALER MODEL FORECAST     Historical Forecast"),
          std::string::npos)
          << shown;
      // The count goes up even when the text does not match, so it tells how many of these checks
      // ran, not how many passed.
      ++reports_seen_;
    };
  }
  std::function<void()> ShowsList() {
    return [this] {
      EXPECT_NE(screen_.snapshot().find("HISTORICAL FORECAST PROCEDURE"), std::string::npos);
    };
  }

  int reports_seen_ = 0;
};

TEST_F(Picker, EscClosesWithoutAForecast) {
  AddMonths(1, 70);  // the list as shown: golden screen historical_picker
  screen_.key(platform::kEscKey);
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(AnyPreview());
}

TEST_F(Picker, EnterForecastsTheHighlightedMonthAndComesBackToTheList) {
  // The newest month, 80, is August 1971 and heads the list, so one Down reaches July. The second
  // Enter comes without a Down and must give July again: the highlight stays where it was.
  AddMonths(1, 80);
  screen_.then(ShowsList())
      .key(platform::kDownKey)
      .key(platform::kEnterKey)
      .then(ShowsReportFor("Jul 1971"))
      .key(alt_key('D'))
      .then(ShowsList())
      .key(platform::kEnterKey)  // the focus is on the list again
      .then(ShowsReportFor("Jul 1971"))
      .key(alt_key('D'))
      .then(ShowsList())
      .key(platform::kEscKey);
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(reports_seen_, 2);
  EXPECT_EQ(ForecastSource, kSourceHistorical);
  EXPECT_FALSE(AnyPreview());
}

TEST_F(Picker, MovingTheFocusOntoSelectForecastsAndClosesThePicker) {
  AddMonths(1, 80);
  for (bool by_click : {false, true}) {
    if (by_click) {
      screen_.click(23, 15);  // on "  Select  "
    } else {
      screen_.key(platform::kTabKey);
    }
    screen_.then(ShowsReportFor("Aug 1971")).key(alt_key('D'));
    // No Esc is queued: after the report is closed, the picker has to end by itself.
    BrowseHistoricalMonths();  // returns without more input
    EXPECT_TRUE(screen_.script_done()) << by_click;
  }
  EXPECT_EQ(reports_seen_, 2);
}

TEST_F(Picker, InsIsIgnoredAndADoubleClickForecastsTheRowClicked) {
  AddMonths(1, 80);
  screen_.key(platform::kInsKey)
      .then([&] {
        EXPECT_EQ(reports_seen_, 0);
        // Row 1 still shows the newest month, so Ins has added no row.
        EXPECT_EQ(ListRow(1), "  80  1971  Aug     ");
      })
      .double_click(6, 8)  // row 3
      .then(ShowsReportFor("Jun 1971"))
      .key(alt_key('D'))
      .then(ShowsList())
      .key(platform::kEscKey);
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(reports_seen_, 1);
}

TEST_F(Picker, HelpShowsItsTopicAndLeavesTheFocusOnHelp) {
  AddMonths(1, 80);
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  int helps_shown = 0;
  const auto help_shown = [this, &helps_shown] {
    // This only counts, and the total is checked at the end; a help window that fails to appear
    // shows up as a count below 2.
    if (screen_.snapshot().find("Historical Forecasts show what the model") != std::string::npos)
      ++helps_shown;
  };
  screen_.key(alt_key('H'))
      .then(help_shown)
      .key(platform::kEscKey)
      .key(platform::kEnterKey)  // completes Help again: the list did not get the focus back
      .then(help_shown)
      .key(platform::kEscKey)
      .key(alt_key('X'));
  BrowseHistoricalMonths();
  // The help file is a global setting, so it is reset for the tests that follow.
  platform::set_help_file("");
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(helps_shown, 2);
  EXPECT_EQ(reports_seen_, 0);
}

TEST_F(Picker, ExitClosesWithoutAForecast) {
  AddMonths(1, 80);
  screen_.key(alt_key('X'));
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(reports_seen_, 0);
  EXPECT_FALSE(AnyPreview());
}

TEST_F(Picker, NoMonthToPickClosesAtOnce) {
  // The list begins with month 64, April 1970, the first with 63 months before it, so here it is
  // empty. No input is queued, and the picker must return without any.
  AddMonths(1, 63);  // newest month March 1970
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(AnyPreview());
}

// The number is right-aligned in four columns, with two blanks before the year and two before the
// month.
TEST_F(Picker, RowLine) { EXPECT_EQ(HistoricalRowLine(341, 1993, "May"), " 341  1993  May"); }

}  // namespace
}  // namespace drav::test
