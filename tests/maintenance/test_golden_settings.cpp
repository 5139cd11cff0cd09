// Golden screens of the settings forms, each on a SETUPS without record 1
// (the defaults it adds) and with a record 1 whose values show differently.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/globals.h"
#include "maintenance/settings_forms.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "settings_fixture.h"
#include "support/golden_screen.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::kEscKey;

// Runs each settings form twice in one test, first without record 1 and then with a stored one,
// comparing a golden screen each time. Show queues the comparison and an Esc, then calls the form,
// which plays them. Between the two runs the fixture is torn down and set up by hand, while the
// virtual screen and its session live on as members.
class GoldenSettings : public test::SettingsFile {
 protected:
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }
  void Show(void (*form)(), const char* golden) {
    screen_.then(Matches(golden)).key(kEscKey);
    form();
    EXPECT_TRUE(screen_.script_done());
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(GoldenSettings, AssetFormWithTheDefaultsAndWithStoredMaxima) {
  Show(AssetLimitsForm, "settings_assets_defaults");
  // Starts again on new fixture files. The test framework makes the first SetUp call and the last
  // TearDown call itself, so this pair keeps the calls balanced.
  TearDown();
  SetUp();
  AddRecordOne(5, 60, 100, 0, "Y", "FILE");
  Show(AssetLimitsForm, "settings_assets_stored");
}

TEST_F(GoldenSettings, OpeningScreenFormWithTheNoticeOnAndWithNeitherChosen) {
  Show(OpeningScreenSetup, "settings_opening_screen_on");
  TearDown();
  SetUp();
  // The fifth value is a blank where the other stored records have "Y", which gives the form a
  // setting that matches neither choice.
  AddRecordOne(10, 100, 100, 50, " ", "FILE");
  Show(OpeningScreenSetup, "settings_opening_screen_blank");
}

TEST_F(GoldenSettings, PrinterFormWithLpt1AndWithABlankDestination) {
  PrintDestination.assign_cut("LPT1");  // the main menu's without record 1
  Show(OutputDestinationForm, "settings_printer_lpt1");
  TearDown();
  SetUp();
  // The empty last value is the blank destination, in place of the "LPT1" shown by the first run.
  AddRecordOne(10, 100, 100, 50, "Y", "");
  Show(OutputDestinationForm, "settings_printer_blank");
}

}  // namespace
}  // namespace drav
