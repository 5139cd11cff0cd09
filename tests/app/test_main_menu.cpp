// The opening windows, the settings record's rules and the menu loop, on the
// virtual screen with fixture SETUPS and SAYINGS files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/main_menu_bar.h"
#include "app/start_up.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "main_menu_fixture.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/monthly_file.h"

namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

constexpr const char* kNoticeText = "Hit any Key or Click the Mouse to Continue";

using MainMenuTest = drav_test::MainMenuFixture;
using drav_test::Settings;

// The whole script is queued before MainMenu() runs; its callbacks look at the screen when the
// program gets to them. Of the stored values only "Y" brings the notice: "N" and a blank both go
// straight to the welcome window.
TEST_F(MainMenuTest, SettingsRecordDecidesNoticeAndDestination) {
  struct Case {
    std::optional<Settings> settings;
    bool notice;
    const char* destination;
  } cases[] = {
      {Settings{"Y", "FILE"}, true, "FILE"},
      {Settings{"N", "COM2"}, false, "COM2"},
      {Settings{" ", "LPT3"}, false, "LPT3"},
      {Settings{"N", ""}, false, ""},  // a blank destination stays blank
      {std::nullopt, true, "LPT1"},    // no record 1: always the notice, LPT1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? std::string("OSCREEN '") + c.settings->oscreen + "'" : "no record");
    // Closes what the previous pass left open, so that SETUPS and SAYINGS can be created anew.
    // SetUp() is not repeated, so module values carry over: the fourth case leaves
    // PrintDestination blank, and the "LPT1" of the last case must therefore come from MainMenu()
    // itself.
    TearDown();
    MakeSetups(c.settings);
    MakeSayings({{1, "Saying"}});
    bool notice_shown = false;
    screen.then([&] { notice_shown = Showing(kNoticeText); });
    // The 'x' is queued only where a notice waits for it. In the other cases it would reach the
    // menu as a keystroke, and the next callback looks at the same screen as the first.
    if (c.notice) {
      screen.key('x').then([&] { EXPECT_FALSE(Showing(kNoticeText)); });
    }
    screen.then([&] { EXPECT_TRUE(Showing("Welcome to the Tamsel QUANTIVALER MODEL Program.")); });
    Quit();
    drav::MainMenu();
    EXPECT_TRUE(screen.script_done());
    EXPECT_EQ(notice_shown, c.notice);
    EXPECT_EQ(drav::PrintDestination.view(), c.destination);
  }
}

// The first screen to wait for input is the warning, and Enter dismisses it. Its text is copied in
// the callback because the screen has moved on by the time MainMenu() returns.
TEST_F(MainMenuTest, RefusedDestinationIsWarnedAboutAndBecomesLpt1) {
  MakeSetups(Settings{"N", "PRN"});
  // An empty list still creates the SAYINGS file, just without records.
  MakeSayings({});
  std::string warning;
  screen.then([&] { warning = screen.snapshot(); }).key(kEnterKey);
  Quit();
  drav::MainMenu();
  EXPECT_NE(warning.find("PRN"), std::string::npos) << warning;
  EXPECT_EQ(drav::PrintDestination.view(), "LPT1");
}

TEST_F(MainMenuTest, WelcomeWindowShowsTheOnlySayingOrNone) {
  struct Case {
    std::vector<std::pair<int, std::string>> sayings;
    std::string line1;
  } cases[] = {
      {{{1, "Never invest in a business you cannot understand."}},
       "Never invest in a business you cannot understand."},
      {{{5, "Numbered so that no draw finds it."}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    TearDown();
    MakeSetups(Settings{"N", "LPT1"});
    MakeSayings(c.sayings);
    // Repeated because the saying is drawn at each start: a single lucky draw would prove little.
    // Only the first run meets freshly made files; the later ones start from what the run before
    // left, since TearDown() and the Make calls stand outside this loop.
    for (int run = 0; run < 3; ++run) {
      std::vector<std::string> lines;
      // With the window's top at screen row 2, window row 15 is screen row 2 + 15 - 1 = 16, hence
      // rows 16 to 18.
      screen.then([&] {
        // Welcome window rows 15-17, column 10, at screen row 2.
        for (int row = 16; row <= 18; ++row) lines.push_back(screen.text_at(row, 10, 71));
      });
      Quit();
      drav::MainMenu();
      // Columns 10 to 71 inclusive are 62 cells, the length of each line read from the screen.
      const std::string blank(62, ' ');
      // Fills a text with blanks to exactly 62 characters: the 49 of the first saying get 13
      // blanks, and its second line, 4 longer with " (2)", gets 9.
      const auto padded = [&](const std::string& text) {
        return text.empty() ? blank : (text + blank).substr(0, 62);
      };
      // Stops here if the callback did not run exactly once, before the indexing below could go
      // past the end.
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[0], padded(c.line1));
      EXPECT_EQ(lines[1], padded(c.line1.empty() ? "" : c.line1 + " (2)"));
      EXPECT_EQ(lines[2], padded(c.line1.empty() ? "" : c.line1 + " (3)"));
    }
  }
}

TEST_F(MainMenuTest, EscOpensTheQuitMenuAndOnlyItsItemEnds) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeSayings({});
  screen.key(kEscKey).then([&] { EXPECT_TRUE(Showing("OK to Quit?")); });
  // The first Esc closes the Quit menu without quitting, Alt+B chooses an item of another pulldown
  // and the last Esc leaves that item.
  screen.key(kEscKey).key(alt_key('B')).key(kEscKey).then([&] {
    // Still running after another item was chosen and left.
    EXPECT_TRUE(Showing("Welcome to the Tamsel"));
  });
  // Alt+K chooses the quit item directly, with no need to open its menu first as Quit() does.
  screen.key(alt_key('K'));
  drav::MainMenu();
  EXPECT_TRUE(screen.script_done());
}

// No Quit() is queued, so the interrupt alone has to make MainMenu() return. The request must
// still be set afterwards, for the callers to see.
TEST_F(MainMenuTest, InterruptEndsTheMenuThroughQuit) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeSayings({});
  screen.interrupt();
  drav::MainMenu();
  EXPECT_TRUE(platform::interrupt_requested());
  EXPECT_TRUE(screen.script_done());
}

TEST_F(MainMenuTest, HighlightReturnsToTheItemJustUsed) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeSayings({});
  ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);
  // "Adjust File to New Baseline" and "Make ASCII Data File", each left at
  // once with Esc; the menu comes back on the item just used.
  screen.key(alt_key('B')).key(kEscKey).then([&] {
    // Must come before the comparison: AttrOf() gives 0 for a text that is not shown, and that
    // would pass as a different colour. "Add New Data", in the same pulldown, serves as the plain
    // item to compare with.
    ASSERT_TRUE(Showing("Adjust File to New Baseline"));
    EXPECT_NE(AttrOf("Adjust File to New Baseline"), AttrOf("Add New Data"));
  });
  screen.key(alt_key('M')).key(kEscKey).then([&] {
    ASSERT_TRUE(Showing("Make ASCII Data File"));
    EXPECT_NE(AttrOf("Make ASCII Data File"), AttrOf("Adjust File to New Baseline"));
    // The item used earlier must be back in the plain colour, so that just one of the two is
    // highlighted.
    EXPECT_EQ(AttrOf("Adjust File to New Baseline"), AttrOf("Add New Data"));
  });
  screen.key(alt_key('K'));
  drav::MainMenu();
  // TearDown() closes only Sayings, Setups and WhatIf, so the monthly file is closed here.
  EXPECT_EQ(drav::DravData.close(), 0);
  EXPECT_TRUE(screen.script_done());
}

// SETUPS is deliberately not made. EXPECT_EXIT runs the block in a child process and matches its
// stderr, which is why the callback prints the screen there; Enter then dismisses the message and
// the process ends.
TEST_F(MainMenuTest, MissingSetupsStopsBeforeAnyWindowWithExitOne) {
  MakeSayings({{1, "Saying"}});
  std::ofstream("RPT00001.$$$");  // another run may still be viewing it
  EXPECT_EXIT(
      {
        screen.then([&] { std::fprintf(stderr, "%s\n", screen.snapshot().c_str()); })
            .key(kEnterKey);
        drav::MainMenu();
      },
      testing::ExitedWithCode(1),
      "Cause: SETUPS File could not be opened.*\n(.*\n)*.*Error: 2 - File Not Found");
  // The child works in the same directory, so a removal there would show here. The failed open
  // must therefore end the start before old previews are removed.
  EXPECT_TRUE(std::filesystem::exists("RPT00001.$$$"));
}

TEST_F(MainMenuTest, StartRemovesThePreviewFilesOfKilledRunsAndNothingElse) {
  namespace fs = std::filesystem;
  MakeSetups(Settings{"N", "FILE"});
  MakeSayings({});
  const std::vector<std::string> previews = {"RPT00001.$$$", "RPT04711.$$$", "RPT99999.$$$"};
  // Each name misses the pattern "RPT", five digits, ".$$$" in one way: four or six digits, lower
  // case, a letter among the digits, a shorter or longer ending, a prefix, or another name
  // altogether.
  const std::vector<std::string> others = {"RPT0001.$$$",   "RPT000001.$$$", "rpt00002.$$$",
                                           "RPT0000A.$$$",  "RPT00002.$$",   "RPT00002.$$$.txt",
                                           "XRPT00002.$$$", "DATAFILE.TXT"};
  for (const std::string& name : previews) std::ofstream(name) << "report";
  for (const std::string& name : others) std::ofstream(name) << "kept";
  // This directory and the link below have matching names, so only their type keeps them: just
  // regular files may be removed.
  fs::create_directory("RPT00003.$$$");
  fs::create_symlink("DATAFILE.TXT", "RPT00004.$$$");

  // Checked while the program waits for its first key, so the removal has to happen at the start
  // and not on quitting.
  screen.then([&] {
    for (const std::string& name : previews) EXPECT_FALSE(fs::exists(name)) << name;
  });
  Quit();
  drav::MainMenu();

  for (const std::string& name : others) EXPECT_TRUE(fs::exists(name)) << name;
  EXPECT_TRUE(fs::is_directory("RPT00003.$$$"));
  EXPECT_TRUE(fs::is_symlink("RPT00004.$$$"));
}

TEST_F(MainMenuTest, MissingSetupsShowsNoWelcomeWindow) {
  MakeSayings({{1, "Saying"}});
  // The child reports whether "Welcome" is anywhere on the screen behind the error message;
  // "^none" requires its stderr to begin with the negative answer.
  EXPECT_EXIT(
      {
        screen.then([&] { std::fprintf(stderr, Showing("Welcome") ? "welcome\n" : "none\n"); })
            .key(kEnterKey);
        drav::MainMenu();
      },
      testing::ExitedWithCode(1), "^none");
}

TEST_F(MainMenuTest, EveryStartEmptiesWhatIfAndNamesTheInstalledHelpFile) {
  MakeSetups(Settings{"N", "LPT1"});
  MakeSayings({});
  // One record is stored first, since an empty count afterwards would prove nothing for a file
  // that was empty already.
  ASSERT_EQ(drav::WhatIf.create(), 0);
  ASSERT_EQ(drav::WhatIf.open(), 0);
  drav::WhatIf.clear();
  drav::Wha.NUMBER = 1;
  drav::Wha.RNUMBER = -1;
  ASSERT_EQ(drav::WhatIf.add(), 0);
  ASSERT_EQ(drav::WhatIf.close(), 0);

  Quit();
  drav::MainProgram();
  // MainProgram() has to leave the file closed, or this open would not be a fresh one; TearDown()
  // closes it again.
  ASSERT_EQ(drav::WhatIf.open(), 0);
  EXPECT_EQ(drav::WhatIf.records_file(), 0);
  EXPECT_EQ(platform::help_file(), DRAV_BINARY_DIR "/share/DRAV.HLP");
}

TEST(MainMenuBar, EntriesKeysAndHelpIdsAsTheMenuTable) {
  using platform::kEscKey;
  struct Entry {
    int code;
    const char* text;
    platform::KeyCode key;
    const char* help_id;
  } const expected[] = {
      {-1, "Data Entry", alt_key('D'), "Data Entry"},
      {-2, "Add New Data", alt_key('A'), "Add New Data"},
      {-4, "Edit Data", alt_key('E'), "Edit Data"},
      {-6, "Adjust File to New &Baseline", alt_key('B'), "Adjust File"},
      {-8, "Make ASCII Data File", alt_key('M'), "Make ASCII"},
      {-9, "Forecasts", alt_key('F'), "Forecasts"},
      {-10, "Current Forecast", alt_key('C'), "Current"},
      {-12, "H&istorical Forecasts", alt_key('I'), "Historical"},
      {-14, "What If Forecasts", alt_key('W'), "What If"},
      {-15, "Graphics", alt_key('G'), "Graphics"},
      {-16, "1. Data vs. Time", alt_key('1'), "Data vs Time"},
      {-18, "2. Actual vs. Predicted", alt_key('2'), "ActualPred"},
      {-20, "3. Predicted, Actual vs. Time", alt_key('3'), "Pre Act vs T"},
      {-22, "4. One Variable vs. Another", alt_key('4'), "One vs Anoth"},
      {-24, "5. Past Trading History", alt_key('5'), "Past Hist"},
      {-25, "Setups", alt_key('S'), "Setups"},
      {-26, "Asset A&llocation Setup", alt_key('L'), "Set Assets"},
      {-28, "Opening Screens", alt_key('O'), "Set Screen"},
      {-30, "Famous Sa&yings", alt_key('Y'), "Set Sayings"},
      {-32, "Printer Setup", alt_key('P'), "Set Printer"},
      {-33, "Registration", alt_key('R'), "Registration"},
      {-34, "Quit", kEscKey, "Quit"},
      {-35, "O&K to &Quit?", alt_key('K'), ""},
      {-36, "Help", alt_key('H'), "Main Help"},
  };
  const auto& entries = drav::MainMenuBar();
  ASSERT_EQ(entries.size(), 36u);
  // Marks the entries the table names. The 24 codes leave 12 of the 36 unmarked, and those must be
  // separators, so an entry added to the menu without a row here fails the test.
  std::vector<bool> named(entries.size(), false);
  for (const Entry& e : expected) {
    SCOPED_TRACE(e.code);
    // A code is the negated 1-based position of its entry: -6 gives index 6 - 1 = 5.
    const platform::MenuEntry& entry = entries[static_cast<std::size_t>(-e.code - 1)];
    named[static_cast<std::size_t>(-e.code - 1)] = true;
    EXPECT_EQ(entry.text, e.text);
    EXPECT_EQ(entry.key, e.key);
    EXPECT_EQ(entry.help_id, e.help_id);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!named[i]) {
      EXPECT_EQ(entries[i].text, "-") << "entry " << i + 1;
    }
  }

  // Each item's key, pressed with no drop-down open, chooses that item.
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
  platform::Menu menu(entries);
  menu.open();
  for (const Entry& e : expected) {
    const platform::MenuEntry& entry = entries[static_cast<std::size_t>(-e.code - 1)];
    // The key of a bar entry with a pulldown opens it and chooses nothing, so accept() would have
    // no code to return. Registration (-33) and Help (-36) are bar entries that are chosen
    // themselves.
    if (entry.level == platform::MenuLevel::kBar && e.code != -33 && e.code != -36) continue;
    // Resets the highlight so that each key is tried from the same starting point, not from the
    // item chosen before.
    menu.highlight(-1);
    screen.key(e.key);
    EXPECT_EQ(menu.accept(), e.code) << e.text;
  }
}

TEST(MainMenuBar, EntriesAndTheirHelpTopics) {
  const auto& entries = drav::MainMenuBar();
  ASSERT_EQ(entries.size(), 36u);
  EXPECT_EQ(entries[drav::kQuitCode * -1 - 1].text, "O&K to &Quit?");
  EXPECT_EQ(entries[drav::kHelpCode * -1 - 1].text, "Help");
  int bars = 0, separators = 0;
  for (const platform::MenuEntry& entry : entries) {
    if (entry.level == platform::MenuLevel::kBar) ++bars;
    if (entry.text == "-") {
      ++separators;
      continue;
    }
    // The quit item has no help topic of its own.
    if (entry.help_id.empty()) continue;
    EXPECT_TRUE(platform::read_help_topic(DRAV_SOURCE_DIR "/data/DRAV.HLP", entry.help_id))
        << "no help topic " << entry.help_id;
  }
  EXPECT_EQ(bars, 7);
  EXPECT_EQ(separators, 12);
}

TEST(HelpFile, EveryTopicOpensWithAHeadingForTheWindowTitle) {
  const std::string path = DRAV_SOURCE_DIR "/data/DRAV.HLP";
  std::ifstream in(path);
  int topics = 0;
  for (std::string line; std::getline(in, line);) {
    // Takes only lines of the form "[id]". The length test comes first because front() and back()
    // need a character to read; "[Quit]", 6 long, yields the 4 characters "Quit" below.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    const std::string id = line.substr(1, line.size() - 2);
    const std::optional<platform::HelpTopic> topic = platform::read_help_topic(path, id);
    ASSERT_TRUE(topic) << id;
    ++topics;
    // A heading, not the first sentence of the text.
    EXPECT_FALSE(topic->heading.empty()) << id;
    EXPECT_LE(topic->heading.size(), 40u) << id << ": " << topic->heading;
    EXPECT_NE(topic->heading.back(), '.') << id << ": " << topic->heading;
    EXPECT_FALSE(topic->lines.empty()) << id;
  }
  // Without a minimum, a help file that cannot be read would pass: the loop would not run and
  // nothing would be checked.
  EXPECT_GE(topics, 25);
}

}  // namespace
