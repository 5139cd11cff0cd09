// The notice of a report added to the report file: its lines and window.
#include "frame/report_file_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"

namespace drav {
namespace {

// Checks that the notice carries a long path over to a second line without losing a character, and
// that a path is shown exactly as it is written.
TEST(ReportFileNotice, ALongPathGoesOnInTheNextLineWhole) {
  // The path has 98 characters, or 114 with "Report added to " in front. Joining the two lines
  // must give that text back, with nothing added at the break.
  const std::string path = "/home/investor/" + std::string(70, 'd') + "/DATAFILE.TXT";
  const std::vector<std::string> lines = ReportFileNoticeLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kReportFileNoticeWidth);
  EXPECT_EQ(lines[0] + lines[1], "Report added to " + path);
  EXPECT_EQ(ReportFileNoticeLines("/d/DATAFILE.TXT"),
            std::vector<std::string>{"Report added to /d/DATAFILE.TXT"});
}

TEST(ReportFileNotice, AnAmpersandInThePathShowsAsItStands) {
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  std::string shown;
  screen.then([&] { shown = screen.snapshot(); }).key(platform::alt_key('O'));
  // In button texts an ampersand marks the Alt letter, as in "&Add"; the one in this path must
  // stay visible instead.
  ShowReportFileNotice("/data/R&D/DATAFILE.TXT");
  EXPECT_TRUE(screen.script_done());
  EXPECT_NE(shown.find("Report added to /data/R&D/DATAFILE.TXT"), std::string::npos) << shown;
}

}  // namespace
}  // namespace drav
