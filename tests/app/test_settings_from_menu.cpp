// The settings forms from the Setups menu: what they store is what the next
// start reads.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "forecast/forecast_analysis.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "main_menu_fixture.h"
#include "platform/keys.h"

namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kLeftKey;
using platform::kRightKey;

constexpr const char* kNoticeText = "Hit any Key or Click the Mouse to Continue";

using SettingsFromMenu = drav_test::MainMenuFixture;

TEST_F(SettingsFromMenu, ChoicesOnANewFileHoldAfterARestart) {
  MakeSetups(std::nullopt);
  MakeSayings({});
  screen.then([&] { EXPECT_TRUE(Showing(kNoticeText)); }).key('x');  // no record 1: the notice
  // Printer Setup: LPT1 (in force without record 1), then back to FILE.
  screen.key(alt_key('P')).then([&] { EXPECT_TRUE(Showing("•LPT1")); });
  screen.key(kLeftKey).key(kEnterKey);
  // Opening Screens: from Yes to No.
  screen.key(alt_key('O')).then([&] { EXPECT_TRUE(Showing("•Yes")); });
  screen.key(kRightKey).key(alt_key('O'));
  // Asset Allocation Setup: gold 20, the others as the printer form added them.
  screen.key(alt_key('L')).type("20").key(alt_key('O'));
  screen.key(platform::kEscKey);  // closes the Setups drop-down the menu came back with
  Quit();
  drav::MainMenu();
  ASSERT_TRUE(screen.script_done());

  TearDown();
  SetUp();
  screen.then([&] {
    EXPECT_FALSE(Showing(kNoticeText));
    EXPECT_TRUE(Showing("Welcome to the Tamsel"));
  });
  Quit();
  drav::MainMenu();
  EXPECT_TRUE(screen.script_done());
  EXPECT_EQ(drav::PrintDestination.view(), "FILE");
  const drav::AssetMaxima maxima = drav::ReadAssetMaxima();
  EXPECT_EQ(maxima.gold, 20);
  EXPECT_EQ(maxima.stocks, 100);
  EXPECT_EQ(maxima.bonds, 100);
  EXPECT_EQ(maxima.zero, 50);
}

}  // namespace
