// The three settings forms on a SETUPS without record 1 and with one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/globals.h"
#include "maintenance/settings_forms.h"
#include "maintenance/settings_windows.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "settings_fixture.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;
using platform::kLeftKey;
using platform::kRightKey;
using platform::kShiftTabKey;
using platform::kTabKey;

// Tests queue keys, typed text and checks on `screen_` first and then call a form, which takes
// them one after another while it is open. A check given to `then` therefore sees the screen and
// SETUPS as they are at that point of the script. `script_done()` after the form returns proves
// that it did not close before the script was used up, so that no queued check was skipped.
class SettingsForms : public test::SettingsFile {
 protected:
  bool Showing(const std::string& text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }
  // The four maxima as the asset form shows them: "gold stocks bonds zero".
  std::string MaximaShown() const {
    // The row is searched for by its label, but the value must stand in columns 60 to 62. A label
    // that is not on the screen adds nothing, so the result has fewer numbers and the comparison
    // fails.
    std::string shown;
    for (const char* label : {"of Gold.", "of Stocks.", "of Bonds.", "Zero Coupon Bonds:"}) {
      for (int row = 1; row <= platform::kScreenRows; ++row) {
        if (screen_.row(row).find(label) == std::string::npos) continue;
        std::string value = screen_.text_at(row, 60, 62);
        // " 80" becomes "80". A blank field works too: `npos` erases the whole string here, and on
        // the next line `npos + 1` wraps to 0, which is a valid position in an empty string.
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);  // the field being typed in is left-aligned
        shown += (shown.empty() ? "" : " ") + value;
      }
    }
    return shown;
  }
  // The options shown chosen (marked "•"), in screen order.
  std::string ChosenShown() const {
    // The words are joined without a separator, so two options marked at once would give "YesNo"
    // and fail a test that expects one of them.
    std::string chosen;
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      const std::string text = screen_.row(row);
      for (std::size_t at = text.find("•"); at != std::string::npos; at = text.find("•", at + 1)) {
        // The mark takes more than one byte in UTF-8, so its length is measured. The word ends at
        // the next space; without one, `substr` stops at the end of the row.
        const std::size_t start = at + std::string("•").size();
        chosen += text.substr(start, text.find(' ', start) - start);
      }
    }
    return chosen;
  }

  // Declared before `session_`, which is built on it and must be destroyed first.
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

// ---------------------------------------------------------------- asset form

TEST_F(SettingsForms, AssetFormOnANewFileStoresTheDefaultsEvenWhenCancelled) {
  // Set before the form opens, because the record it adds takes its destination from here.
  PrintDestination.assign_cut("FILE");
  // No key has been sent yet, so this shows that opening the form is enough to store the record.
  screen_.then([&] {
    EXPECT_EQ(MaximaShown(), "10 100 100 50");
    EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'FILE'");
  });
  // The 30 is dropped by Cancel, while the record added at opening stays with gold at 10.
  screen_.type("30").key(alt_key('C'));
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'FILE'");
}

TEST_F(SettingsForms, AssetFormShowsRecordOneAndOkStoresTheTypedMaxima) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  screen_.then([&] { EXPECT_EQ(MaximaShown(), "20 80 60 30"); });
  // No range check: 150 is stored as typed (the allocations treat it as 100).
  screen_.type("15").key(kEnterKey).type("150").key(kTabKey).key(kTabKey).type("0");
  screen_.key(alt_key('O'));
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  // Gold and stocks were typed. The second Tab passed over bonds, which keeps 60. The typed 0 is
  // stored as a value and does not bring back the default.
  EXPECT_EQ(Stored(), "15 150 60 0 'N' 'COM2'");
}

TEST_F(SettingsForms, AssetFormRereadsRecordOneWhenTheFocusReturnsToGold) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  // Enter moves on to stocks and Shift+Tab back to gold. That return rereads the whole record, so
  // both 25 and 70 are lost, not just the gold entry.
  screen_.type("25").key(kEnterKey).type("70").key(kShiftTabKey);
  screen_.then([&] { EXPECT_EQ(MaximaShown(), "20 80 60 30"); });
  // Ok writes what the fields hold now, which is the reread record.
  screen_.key(alt_key('O'));
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
}

TEST_F(SettingsForms, RestoreDefaultsActsWhenPressedNotWhenTheFocusArrives) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  // Tab from the gold field through the other three and Ok to Restore Defaults.
  for (int step = 0; step < 5; ++step) screen_.key(kTabKey);
  // The focus is on Restore Defaults but the button has not been pressed: file and fields must be
  // unchanged.
  screen_.then([&] {
    EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
    EXPECT_EQ(MaximaShown(), "20 80 60 30");
  });
  // Enter presses the button, which writes straight away, before any Ok. It replaces the four
  // maxima and leaves the notice 'N' and the destination 'COM2' alone.
  screen_.key(kEnterKey).then([&] {
    EXPECT_EQ(Stored(), "10 100 100 50 'N' 'COM2'");
    EXPECT_EQ(MaximaShown(), "10 100 100 50");
  });
  screen_.key(kEscKey);  // Cancel: what Restore Defaults wrote stays
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "10 100 100 50 'N' 'COM2'");
}

TEST_F(SettingsForms, RestoreDefaultsByItsKeyReplacesWhatWasTyped) {
  AddRecordOne(20, 80, 60, 30, "Y", "LPT2");
  // The typed 35 is neither stored nor kept on the screen: gold goes to 10, as the other maxima go
  // to their defaults.
  screen_.type("35").key(alt_key('R')).then([&] {
    EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'LPT2'");
    EXPECT_EQ(MaximaShown(), "10 100 100 50");
  });
  // Ok after the restore must store the defaults again and not bring back the 35.
  screen_.key(alt_key('O'));
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'LPT2'");
}

TEST_F(SettingsForms, AssetFormCancelAndEscWriteNothing) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  // Both ways out run against the same record, so a write by the first would also show in the
  // second pass.
  for (platform::KeyCode leave : {alt_key('C'), kEscKey}) {
    screen_.type("5").key(kEnterKey).type("5").key(leave);
    AssetLimitsForm();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
  }
}

TEST_F(SettingsForms, AssetFormInterruptedWritesNothing) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  // The interruption comes in place of a leaving key, with the gold entry already completed by
  // Enter; even so, the 5 must not reach the file.
  screen_.type("5").key(kEnterKey).interrupt();
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
}

TEST_F(SettingsForms, AssetFormOkThatCannotWriteIsReportedAndTheFormStays) {
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  // Optional, so that the script can take the lock and release it while the form is open. It is
  // declared outside the callbacks because it has to last from one to the next.
  std::optional<test::SetupsWriteLock> lock;
  // The lock is taken after the form has opened and the 25 has been typed, so the failure falls on
  // the write that Ok makes.
  screen_.type("25").then([&] { lock.emplace(); }).key(alt_key('O')).then([&] {
    EXPECT_TRUE(Showing("Error attempting to CHANGE Record"));
    EXPECT_TRUE(Showing("The file: SETUPS could not be updated"));
  });
  // Enter answers the message. The form must still hold the typed 25 although the file has 20, so
  // that the user can try Ok again without retyping.
  screen_.key(kEnterKey).then([&] {
    EXPECT_TRUE(Showing("Maximum percentage of Gold"));
    EXPECT_EQ(MaximaShown(), "25 80 60 30");
    // Released before the second Ok, which could not write otherwise.
    lock.reset();
  });
  screen_.key(alt_key('O'));  // Ok again, now that it can write
  AssetLimitsForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "25 80 60 30 'N' 'COM2'");
}

TEST_F(SettingsForms, AssetFormHelpButtonShowsItsTopic) {
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  AddRecordOne(20, 80, 60, 30, "N", "COM2");
  screen_.key(alt_key('H')).then([&] { EXPECT_TRUE(Showing("Restore Defaults, Alt+R")); });
  // The first Esc closes the help, the second one the form.
  screen_.key(kEscKey).then([&] { EXPECT_FALSE(Showing("Restore Defaults, Alt+R")); });
  screen_.key(kEscKey);
  AssetLimitsForm();
  // The help file is set outside the fixture's members, so the name given above is not left to the
  // tests that follow.
  platform::set_help_file("");
  EXPECT_TRUE(screen_.script_done());
}

// ------------------------------------------------------- opening-screen form

TEST_F(SettingsForms, OpeningScreenFormOnANewFileAddsRecordOneWithTheNoticeOn) {
  PrintDestination.assign_cut("LPT1");
  // The record is there before the first key; the Esc below neither adds nor removes anything.
  screen_.then([&] {
    EXPECT_EQ(ChosenShown(), "Yes");
    EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'LPT1'");
  });
  screen_.key(kEscKey);
  OpeningScreenSetup();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'LPT1'");
}

TEST_F(SettingsForms, OpeningScreenChoicesAreWrittenAtOnce) {
  AddRecordOne(20, 80, 60, 30, " ", "COM2");
  screen_.then([&] { EXPECT_EQ(ChosenShown(), ""); });  // blank: neither option
  // From the state with no option chosen, Right goes to the first one, and the file has 'Y' before
  // Ok is pressed.
  screen_.key(kRightKey).then([&] {
    EXPECT_EQ(ChosenShown(), "Yes");
    EXPECT_EQ(Stored(), "20 80 60 30 'Y' 'COM2'");
  });
  screen_.key(kRightKey).then([&] {
    EXPECT_EQ(ChosenShown(), "No");
    EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
  });
  // Ok has nothing left to store here, as the 'N' is already in the file.
  screen_.key(alt_key('O'));
  OpeningScreenSetup();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "20 80 60 30 'N' 'COM2'");
}

TEST_F(SettingsForms, OpeningScreenChoiceThatCannotBeWrittenShowsTheStoredOne) {
  AddRecordOne(20, 80, 60, 30, "Y", "COM2");
  std::optional<test::SetupsWriteLock> lock;
  // Right would move the choice from Yes to No, but the write it triggers meets the lock.
  screen_.then([&] { lock.emplace(); }).key(kRightKey).then([&] {
    EXPECT_TRUE(Showing("The file: SETUPS could not be updated"));
  });
  // Once the message is answered, the form goes back to Yes, so the screen does not show a choice
  // that the file lacks.
  screen_.key(kEnterKey).then([&] {
    EXPECT_EQ(ChosenShown(), "Yes");
    lock.reset();
  });
  screen_.key(kEscKey);
  OpeningScreenSetup();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(), "20 80 60 30 'Y' 'COM2'");
}

// ---------------------------------------------------------------- printer form

TEST_F(SettingsForms, PrinterFormOnANewFileAddsRecordOneWithTheDestinationInForce) {
  PrintDestination.assign_cut("LPT1");  // as the main menu sets it without record 1
  screen_.then([&] {
    EXPECT_EQ(ChosenShown(), "LPT1");
    EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'LPT1'");
  });
  // The choice goes round from LPT1 to FILE and changes two things at once: the destination in
  // force and the stored record.
  screen_.key(kLeftKey).then([&] {  // back from the first option to the last
    EXPECT_EQ(ChosenShown(), "FILE");
    EXPECT_EQ(PrintDestination.view(), "FILE");
    EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'FILE'");
  });
  screen_.key(kEnterKey);
  OutputDestinationForm();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(SettingsForms, PrinterFormShowsTheStoredDestinationUnlessBlankOrRefused) {
  struct Case {
    const char* stored;
    const char* in_force;  // as the main menu left it
    const char* chosen;    // shown, and in force after the form
  } const cases[] = {
      {"COM2", "COM2", "COM2"},
      {"", "", ""},             // blank: no option chosen, the default printer
      {"PRN", "LPT1", "LPT1"},  // refused at start: LPT1 stays in force
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Called by hand to give each case a SETUPS of its own; otherwise `AddRecordOne` would meet
    // the record of the case before. The calls stay paired, since the framework's own `SetUp` and
    // `TearDown` enclose the loop.
    TearDown();
    SetUp();
    AddRecordOne(20, 80, 60, 30, "N", c.stored);
    // Set apart from the stored value because the two can differ: with "PRN" stored, LPT1 is in
    // force, and the form must show LPT1 without writing it over "PRN".
    PrintDestination.assign_cut(c.in_force);
    screen_.then([&] { EXPECT_EQ(ChosenShown(), c.chosen); }).key(kEscKey);
    OutputDestinationForm();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_EQ(PrintDestination.view(), c.chosen);
    EXPECT_EQ(Stored(), "20 80 60 30 'N' '" + std::string(c.stored) + "'");  // nothing written
  }
}

TEST_F(SettingsForms, PrinterFormOkAndExitBothKeepTheChoice) {
  AddRecordOne(20, 80, 60, 30, "N", "LPT1");
  PrintDestination.assign_cut("LPT1");
  struct Case {
    platform::KeyCode leave;
    const char* destination;
  } const cases[] = {
      {kEnterKey, "LPT2"}, {kEscKey, "LPT3"}, {alt_key('O'), "LPT4"}, {alt_key('X'), "COM1"}};
  // The order of the cases matters. Each pass starts from the destination the last one left, and
  // Right moves one option on: LPT1 to LPT2, then LPT3, LPT4 and COM1. Esc keeps the choice like
  // Ok, as it was written when it was made.
  for (const Case& c : cases) {
    screen_.key(kRightKey).key(c.leave);
    OutputDestinationForm();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_EQ(PrintDestination.view(), c.destination);
    EXPECT_EQ(Stored(), "20 80 60 30 'N' '" + std::string(c.destination) + "'");
  }
}

// Unlike the opening-screen form, this one does not go back after a failed write: LPT2 stays in
// force while the file still says LPT1.
TEST_F(SettingsForms, PrinterChoiceThatCannotBeWrittenHoldsForThisRunOnly) {
  AddRecordOne(20, 80, 60, 30, "N", "LPT1");
  PrintDestination.assign_cut("LPT1");
  std::optional<test::SetupsWriteLock> lock;
  screen_.then([&] { lock.emplace(); }).key(kRightKey).then([&] {
    EXPECT_TRUE(Showing("The file: SETUPS could not be updated"));
  });
  // The message is answered while the lock still holds, and the form is then left without another
  // write.
  screen_.key(kEnterKey).then([&] { lock.reset(); }).key(kEscKey);
  OutputDestinationForm();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(PrintDestination.view(), "LPT2");
  EXPECT_EQ(Stored(), "20 80 60 30 'N' 'LPT1'");
}

TEST(SettingsWindows, EachWindowHasItsHelpTopic) {
  AssetLimits limits;
  platform::FixedString<1> oscreen{};
  platform::FixedString<6> destination{};
  // A topic that is missing does not stop the loop, so one run names every window without help.
  for (const platform::WindowTemplate& t : {AssetLimitsWindow(limits), OpeningScreenWindow(oscreen),
                                            OutputDestinationWindow(destination)}) {
    EXPECT_TRUE(platform::read_help_topic(DRAV_SOURCE_DIR "/data/DRAV.HLP", t.help_id))
        << "no help topic " << t.help_id;
  }
}

}  // namespace
}  // namespace drav
