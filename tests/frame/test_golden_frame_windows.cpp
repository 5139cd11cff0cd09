// Golden screens of the frame's shared windows: the three-line warning
// window, the file-error box and the notice of a report added to the file.
#include <gtest/gtest.h>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "frame/report_file_notice.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/golden_screen.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"

namespace {

using drav_test::MatchesGoldenScreen;

// Compares each window with a stored screen of the given name while the window is still up.
class GoldenFrameWindows : public testing::Test {
 protected:
  void SetUp() override { drav::InitFrameGlobals(); }
  void TearDown() override {
    // DravData is a global that outlives the fixture, so a test that opened it must have it closed
    // before the temporary folder goes.
    if (drav::DravData.is_open()) {
      EXPECT_EQ(drav::DravData.close(), 0);
    }
  }

  drav_test::TempFolder folder_{true};
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(GoldenFrameWindows, WarningWindowWithItsThreeLines) {
  drav::WarningLines.Set("DRAVDATA Key file is invalid", "", "Press OK to rebuild keyfile");
  // The comparison has to be a scripted step, because ShowWarning returns only after the window is
  // answered. The script_done check below catches a window that never asked for input, in which
  // case nothing would have been compared.
  screen_.then([&] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), "warning_window")); })
      .key(platform::kEnterKey);
  drav::ShowWarning();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenFrameWindows, FileErrorBoxOfAFailedRead) {
  ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);
  ASSERT_EQ(drav::DravData.open(), 0);
  drav::DravData.clear();
  drav::Dra.NUMBER = 9;
  // The failed read leaves the error that ReportFileError shows, so no other file operation may
  // come between the two.
  ASSERT_NE(drav::DravData.get_key(drav::DraKNumber), 0);  // no month 9
  screen_.then([&] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), "file_error_box")); })
      .key(platform::kEnterKey);
  EXPECT_TRUE(drav::ReportFileError("Could not READ Record"));
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenFrameWindows, ReportFileNoticeNamesTheFile) {
  screen_.then([&] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), "report_file_notice")); })
      .key(platform::kSpaceKey);
  // The path is fixed text, so the stored screen does not depend on the machine.
  drav::ShowReportFileNotice("/home/investor/.local/share/drav/DATAFILE.TXT");
  EXPECT_TRUE(screen_.script_done());
}

}  // namespace
