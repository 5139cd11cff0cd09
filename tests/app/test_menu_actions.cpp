#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_menu_bar.h"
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

// Takes any waiting key out of the queue, so the record shows what was queued before the procedure
// began; with nothing queued it holds kNoKey.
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
  // Both start away from the expected 2 and 0, so values left untouched by the action would fail.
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
  const drav::MenuAction actions[] = {{-4, RecordRouting}};
  drav::RunMenuAction(-4, actions);
  // A bar entry, a separator and an item without an action (not built yet).
  drav::RunMenuAction(-1, actions);
  drav::RunMenuAction(-3, actions);
  drav::RunMenuAction(-6, actions);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(platform::key_waiting());
}

TEST(MainMenuActions, EachActionIsAChoosableEntryOfTheMenuBar) {
  const auto& entries = drav::MainMenuBar();
  std::set<int> codes;
  for (const drav::MenuAction& action : drav::MainMenuActions()) {
    SCOPED_TRACE(action.code);
    EXPECT_NE(action.run, nullptr);
    EXPECT_TRUE(codes.insert(action.code).second) << "code listed twice";
    EXPECT_NE(action.code, drav::kQuitCode);
    // Codes count down from -1 while entries count up from 0: -1 gives 0 and -36 gives 35. A code
    // of 0 or above wraps to a huge index and stops at the bound check.
    const auto index = static_cast<std::size_t>(-action.code - 1);
    ASSERT_LT(index, entries.size());
    EXPECT_NE(entries[index].text, "-");
    // A bar with items only opens its drop-down; a bar without is chosen itself.
    if (entries[index].level == platform::MenuLevel::kBar && index + 1 < entries.size()) {
      EXPECT_NE(entries[index + 1].level, platform::MenuLevel::kItem);
    }
  }
}

TEST_F(MenuActionsTest, HelpPushesTheHelpKey) {
  drav::RunMenuAction(-36);
  ASSERT_TRUE(platform::key_waiting());
  EXPECT_EQ(platform::read_key(), platform::kHelpKey);
}

}  // namespace
