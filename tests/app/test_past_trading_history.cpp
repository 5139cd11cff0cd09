// "5. Past Trading History" on the virtual screen: preview, Done, Print to
// FILE, and the warning of a back-test that stops.
#include <gtest/gtest.h>

#include "app/menu_actions.h"
#include "forecast/forecast_procedure.h"
#include "forecast/trading_history.h"
#include "frame/globals.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/file_text.h"
#include "support/frame_catcher.h"
#include "support/golden_screen.h"
#include "support/report_file_notice.h"

// The model fixture of the forecast tests (tests/forecast).
#include "forecast/test_model_fixture.h"

namespace drav::test {
namespace {

using drav_test::MatchesGoldenScreen;
using drav_test::ReadAll;
using platform::alt_key;

using TradingProcedure = ScreenModelFiles;

TEST_F(TradingProcedure, FirstRunPreviewsAndPrintRunsItAgainToTheDestination) {
  AddMonths(1, 85);
  std::string preview, shown;
  screen_
      .then([&] {
        shown = screen_.snapshot();
        preview = ReadAll("RPT00001.$$$");
      })
      .key(alt_key('P'));
  drav_test::DismissReportFileNotice(screen_);
  screen_
      .then([&] { EXPECT_NE(screen_.snapshot().find("Viewing: RPT00001.$$$"), std::string::npos); })
      .key(alt_key('D'));  // the nested viewer; the first one closes after its Print
  RunPastTradingHistory(TradingHistory);
  EXPECT_TRUE(screen_.script_done());

  EXPECT_NE(shown.find("PAST TRADING HISTORY"), std::string::npos) << shown;
  EXPECT_NE(shown.find("$100  Jan  1971"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Jan  1972"), std::string::npos) << shown;
  EXPECT_EQ(ReadAll("DATAFILE.TXT"), preview);
  EXPECT_FALSE(AnyPreview());
  EXPECT_TRUE(OutputDevice.empty());
  EXPECT_EQ(ReportKind, kReportKindForecast);
}

TEST_F(TradingProcedure, AStoppedBackTestWarnsNamingTheMonthAndReportsThePeriodsBefore) {
  AddMonths(1, 81);
  AddMonths(83, 90);
  std::string warning, shown;
  screen_.then([&] { warning = screen_.snapshot(); })
      .key(platform::kEnterKey)  // Ok
      .then([&] { shown = screen_.snapshot(); })
      .key(alt_key('D'));
  RunPastTradingHistory(TradingHistory);
  EXPECT_TRUE(screen_.script_done());
  EXPECT_NE(warning.find("The trading history stops at Oct 1971:"), std::string::npos) << warning;
  EXPECT_NE(warning.find("that month is missing from the data file."), std::string::npos);
  EXPECT_NE(shown.find("$100  Jan  1971"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Jul  1971"), std::string::npos) << shown;
}

TEST_F(TradingProcedure, TradingHistoryMessageWindow) {
  AddMonths(1, 85);
  drav_test::FrameCatcher computing(screen_, "Computing Trading History");
  platform::ScreenSession session(computing, screen_, screen_);
  // Done in the viewer once it has loaded (a key typed ahead would reach it
  // while it loads).
  screen_.then([] {}).key(alt_key('D'));
  RunPastTradingHistory(TradingHistory);
  EXPECT_TRUE(screen_.script_done());
  ASSERT_TRUE(computing.caught());
  EXPECT_TRUE(MatchesGoldenScreen(*computing.caught(), "trading_history_message"));
}

}  // namespace
}  // namespace drav::test
