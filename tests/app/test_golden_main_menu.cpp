// Golden screens of the main menu: the welcome window with the menu bar, the
// opening notice, each pulldown open and the help of the Help entry.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.h"
#include "main_menu_fixture.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "support/golden_screen.h"

namespace {

using drav_test::MatchesGoldenScreen;
using drav_test::Settings;
using platform::alt_key;
using platform::kEscKey;

class GoldenMainMenu : public drav_test::MainMenuFixture {
 protected:
  // The only saying, so the one drawn is always the same.
  void MakeTheSaying() { MakeSayings({{1, "Buy when others are fearful."}}); }
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen.frame(), name)); };
  }
};

TEST_F(GoldenMainMenu, OpeningNoticeOverTheWelcomeWindow) {
  MakeSetups(Settings{"Y", "LPT1"});
  MakeTheSaying();
  screen.then(Matches("opening_notice")).key('x');
  Quit();
  drav::MainMenu();
  EXPECT_TRUE(screen.script_done());
}

TEST_F(GoldenMainMenu, WelcomeWindowAndEachPulldown) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeTheSaying();
  screen.then(Matches("main_menu_welcome"));
  struct Pulldown {
    platform::KeyCode key;
    const char* golden;
  } const pulldowns[] = {
      {alt_key('D'), "main_menu_data_entry"},
      {alt_key('F'), "main_menu_forecasts"},
      {alt_key('G'), "main_menu_graphics"},
      {alt_key('S'), "main_menu_setups"},
      {kEscKey, "main_menu_quit"},
  };
  for (const Pulldown& p : pulldowns) {
    screen.key(p.key).then(Matches(p.golden)).key(kEscKey);  // Esc closes it again
  }
  Quit();
  drav::MainMenu();
  EXPECT_TRUE(screen.script_done());
}

TEST_F(GoldenMainMenu, HelpEntryShowsTheMainHelpTopic) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeTheSaying();
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  screen.key(alt_key('H')).then(Matches("main_menu_help"));
  screen.key(kEscKey).then([&] { EXPECT_FALSE(Showing("Using the program")); });
  Quit();
  drav::MainMenu();
  platform::set_help_file("");
  EXPECT_TRUE(screen.script_done());
}

}  // namespace
