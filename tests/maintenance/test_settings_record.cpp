// SETUPS record 1 as the settings forms read and write it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "maintenance/settings_record.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "settings_fixture.h"

namespace drav {
namespace {

using SettingsRecordTest = test::SettingsFile;
using test::Describe;

TEST_F(SettingsRecordTest, MissingRecordOneIsAddedWithEveryDefault) {
  // Whatever an earlier form left in the buffer goes into no new record.
  PrintDestination.assign_cut("COM3");
  Set.GOLD = 77;
  Set.OSCREEN.assign_cut("N");
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_TRUE(ReadOrAddSettingsRecord());
  EXPECT_EQ(Describe(Set), "10 100 100 50 'Y' 'COM3'");
  EXPECT_EQ(Setups.records_file(), 1);
  EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'COM3'");
  EXPECT_EQ(Setups.pointer_file(), 1);  // current, for the forms' PUT
}

TEST_F(SettingsRecordTest, ExistingRecordOneIsReadAsItStands) {
  AddRecordOne(0, 0, 0, 0, " ", "");  // as a form that added nothing else once left it
  PrintDestination.assign_cut("FILE");
  Set.GOLD = 77;
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_TRUE(ReadOrAddSettingsRecord());
  EXPECT_EQ(Describe(Set), "0 0 0 0 '' ''");
  EXPECT_EQ(Setups.records_file(), 1);
}

TEST_F(SettingsRecordTest, WriteStoresTheBufferOverRecordOne) {
  AddRecordOne(10, 100, 100, 50, "Y", "FILE");
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_TRUE(ReadOrAddSettingsRecord());
  Set.GOLD = 25;
  Set.DESTINATION.assign_cut("LPT2");
  ASSERT_TRUE(WriteSettingsRecord());
  EXPECT_EQ(Stored(), "25 100 100 50 'Y' 'LPT2'");
  Set.ZERO = 40;
  Set.GOLD = 99;
  ASSERT_TRUE(RereadSettingsRecord());
  EXPECT_EQ(Describe(Set), "25 100 100 50 'Y' 'LPT2'");
}

// Each failure is reported on the screen, and nothing is written.
class SettingsRecordFailure : public test::SettingsFile {
 protected:
  // Runs `step` and returns the screen it leaves up (a box waiting for a key).
  std::string ShownBy(const std::function<bool()>& step) {
    std::string shown;
    screen_.then([&] { shown = screen_.snapshot(); }).key(platform::kEnterKey);
    EXPECT_FALSE(step());
    EXPECT_TRUE(screen_.script_done());
    return shown;
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(SettingsRecordFailure, ReadOtherThanMissingAddsNothing) {
  // SETUPS not open: 37, which is no missing record.
  const std::string shown = ShownBy(ReadOrAddSettingsRecord);
  EXPECT_NE(shown.find("Could not READ Record"), std::string::npos) << shown;
  EXPECT_NE(shown.find("File Not Open"), std::string::npos) << shown;
  EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(SettingsRecordFailure, AddThatFailsIsReported) {
  ASSERT_EQ(Setups.open(), 0);
  std::string shown;
  {
    test::SetupsWriteLock lock;
    shown = ShownBy(ReadOrAddSettingsRecord);
  }
  EXPECT_NE(shown.find("Record could not be ADDed"), std::string::npos) << shown;
  EXPECT_NE(shown.find("SETUPS.DAT"), std::string::npos) << shown;
  EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(SettingsRecordFailure, WriteThatFailsShowsTheSaveFailureWarning) {
  AddRecordOne(10, 100, 100, 50, "Y", "FILE");
  ASSERT_EQ(Setups.open(), 0);
  ASSERT_TRUE(ReadOrAddSettingsRecord());
  Set.GOLD = 25;
  std::string shown;
  {
    test::SetupsWriteLock lock;
    shown = ShownBy(WriteSettingsRecord);
  }
  EXPECT_NE(shown.find("Error attempting to CHANGE Record"), std::string::npos) << shown;
  EXPECT_NE(shown.find("The file: SETUPS could not be updated"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Code:333"), std::string::npos) << shown;
  EXPECT_EQ(Stored(), "10 100 100 50 'Y' 'FILE'");
}

}  // namespace
}  // namespace drav
