#include <gtest/gtest.h>

#include "app/menu_actions.h"
#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"

namespace {

struct Seen {
  int16_t source;
  uint8_t destination_chosen;
  std::string output_device;
  int16_t report_kind;
  platform::KeyCode key;
};
Seen seen;
int runs = 0;

void RecordRouting() {
  ++runs;
  seen = {drav::ForecastSource, drav::DestinationChosen, drav::OutputDevice.str(), drav::ReportKind,
          platform::key_waiting() ? platform::read_key() : platform::kNoKey};
  drav::ReportKind = 7;  // whatever the procedure leaves
}

class MenuActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    drav::InitForecastRouting();
    runs = 0;
  }
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
};

TEST_F(MenuActionsTest, PastTradingHistoryRoutesToTheScreenAndResetsReportKind) {
  drav::ForecastSource = 1;
  drav::DestinationChosen = 1;
  drav::RunPastTradingHistory(RecordRouting);
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(seen.source, 2);
  EXPECT_EQ(seen.destination_chosen, 0);
  EXPECT_EQ(seen.output_device, "SCREEN");
  EXPECT_EQ(seen.report_kind, drav::kReportKindTradingHistory);
  EXPECT_EQ(drav::ReportKind, 0);
}

TEST_F(MenuActionsTest, AddNewDataStartsTheListWithInsWaiting) {
  drav::RunAddNewData(RecordRouting);
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(seen.key, platform::kInsKey);
}

TEST_F(MenuActionsTest, ActionsRunByCodeAndOthersDoNothing) {
  const drav::MenuAction actions[] = {{-4, "edit", RecordRouting}, {-6, "not built", nullptr}};
  drav::RunMenuAction(-4, actions);
  drav::RunMenuAction(-6, actions);
  drav::RunMenuAction(-1, actions);
  drav::RunMenuAction(-3, actions);
  EXPECT_EQ(runs, 1);
  // Procedures not built yet do nothing, nor leave a key behind.
  drav::RunAddNewData(nullptr);
  drav::RunPastTradingHistory(nullptr);
  EXPECT_FALSE(platform::key_waiting());
  EXPECT_EQ(runs, 1);
}

TEST_F(MenuActionsTest, HelpPushesTheHelpKey) {
  drav::RunMenuAction(-36);
  ASSERT_TRUE(platform::key_waiting());
  EXPECT_EQ(platform::read_key(), platform::kHelpKey);
}

}  // namespace
