// The text export through its window: the lines of DATAFILE.DAT, its bar,
// and failures that leave the previous DATAFILE.DAT in place.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "maintenance/ascii_export.h"
#include "monthly_fixture.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"
#include "support/file_text.h"
#include "support/frame_catcher.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

const std::string kHeading =
    "Year Mon SP500  Prime  Tbill  Tbond  SPdiv  SP P/E GOLD   CPI    Unemp";
// The lines of AddFirstQuarterOf1993's months.
const std::string kJanuary = "1993 Jan 435.22 6      3.01   7.34   2.79   22.5   329.6  144.3  7.3";
// Hundredths are written without trailing zeros: 600 gives 6 and 32970 gives 329.7. A figure still
// absent is stored as 0 and comes out as the text 0, not as an empty field.
const std::string kFebruary = "1993 Feb 466.45 6      2.93   7.09   2.75   21.9   329.7  0      0";
// A value of seven characters fills its field up to the next.
const std::string kMarch = "1993 Mar 12345.76.25   2.95   6.82   2.72   22.05  330    0      0";

// Tests queue keys and checks on screen_ first and then call MakeAsciiFile, which consumes them
// while its window runs. A check passed to then() sees the screen at its place in the script.
class AsciiExport : public test::MonthlyFile {
 protected:
  // Month `number` with the figures given (hundredths).
  void AddMonth(std::int32_t number, const drav_test::MonthFigures& figures) {
    // Dra is the shared record buffer: the month is set, then the figures, and add() stores the
    // result. A failed ASSERT leaves only this helper, so the calling test still runs on.
    drav_test::SetMonth(Dra, number);
    drav_test::SetFigures(Dra, figures);
    ASSERT_EQ(DravData.add(), 0) << number;
  }
  // January to March 1993; the two newest months have no CPI and
  // unemployment yet.
  void AddFirstQuarterOf1993() {
    // Numbers count months from January 1965 as 1: 337 is 28 x 12 + 1, the first month of the 29th
    // year, January 1993.
    AddMonth(337, {.sp500 = 43522,
                   .prime = 600,
                   .tbill = 301,
                   .tbond = 734,
                   .spdiv = 279,
                   .sppe = 2250,
                   .gold = 32960,
                   .cpi = 14430,
                   .unemp = 730});
    AddMonth(338, {.sp500 = 46645,
                   .prime = 600,
                   .tbill = 293,
                   .tbond = 709,
                   .spdiv = 275,
                   .sppe = 2190,
                   .gold = 32970,
                   .cpi = 0,
                   .unemp = 0});
    // 12345.65 has eight characters and is rounded, halves up, to 12345.7. That fills all seven
    // columns, so the prime rate 6.25 follows with no blank between.
    AddMonth(339, {.sp500 = 1234565,
                   .prime = 625,
                   .tbill = 295,
                   .tbond = 682,
                   .spdiv = 272,
                   .sppe = 2205,
                   .gold = 33000,
                   .cpi = 0,
                   .unemp = 0});
  }
  static std::vector<std::string> Lines() {
    return drav_test::TextLines(drav_test::ReadAll("DATAFILE.DAT"));
  }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // export starts.
  static void WritePrevious() { std::ofstream("DATAFILE.DAT", std::ios::binary) << "previous\r\n"; }
  bool Showing(const std::string& text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }

  platform::VirtualScreen screen_;
  // The catcher stands between the session and screen_, so it must be declared after the screen it
  // wraps and before the session that draws through it. The dot marks where the filled part ends;
  // eight cells would not match.
  drav_test::FrameCatcher nine_cells_{screen_, platform::repeat_text("█", 9) + "."};
  platform::ScreenSession session_{nine_cells_, screen_, screen_};
};

TEST_F(AsciiExport, OkWritesTheHeadingAndEveryMonthThenTheWindowCloses) {
  AddFirstQuarterOf1993();
  WritePrevious();
  screen_.then([&] { EXPECT_TRUE(Showing("It will be called DATAFILE.DAT.")); });
  screen_.key(alt_key('O'));
  MakeAsciiFile();
  EXPECT_TRUE(screen_.script_done());  // closed by itself

  const std::string written = drav_test::ReadAll("DATAFILE.DAT");
  // The heading and three months make four line ends. Equal counts of CR LF and of LF show that no
  // line ends in a bare LF.
  EXPECT_EQ(drav_test::CountOf(written, "\r\n"), 4);
  EXPECT_EQ(drav_test::CountOf(written, "\n"), 4);
  EXPECT_EQ(Lines(), (std::vector<std::string>{kHeading, kJanuary, kFebruary, kMarch}));
  EXPECT_FALSE(std::filesystem::exists(kExportTemporaryName));
}

TEST_F(AsciiExport, LinesFollowFileOrderAndAnEmptyFileGivesTheHeadingAlone) {
  screen_.key(alt_key('O'));
  MakeAsciiFile();
  EXPECT_EQ(Lines(), std::vector<std::string>{kHeading});

  AddMonths(1, 3);
  // delete_record acts on the month read last, so February has to be read first.
  ReadMonth(2);
  ASSERT_EQ(DravData.delete_record(), 0);
  AddMonths(4, 4);  // takes the place of February 1965
  screen_.key(alt_key('O'));
  MakeAsciiFile();
  std::vector<std::string> months;
  for (const std::string& line : Lines()) months.push_back(line.substr(0, 8));
  EXPECT_EQ(months, (std::vector<std::string>{"Year Mon", "1965 Jan", "1965 Apr", "1965 Mar"}));
}

TEST_F(AsciiExport, ThreeOfFifteenRecordsShowNineCells) {
  AddMonths(1, 15);
  screen_.key(alt_key('O'));
  MakeAsciiFile();
  ASSERT_TRUE(nine_cells_.caught());
  // Fifteen months and the heading.
  EXPECT_EQ(Lines().size(), 16u);
}

TEST_F(AsciiExport, HelpThenExitWritesNothing) {
  AddMonths(1, 3);
  WritePrevious();
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  bool help = false;
  screen_.key(platform::kF1Key).then([&] { help = Showing("Writes the whole table of months"); });
  // The first Esc closes the help, the second leaves the export window without an export.
  screen_.key(kEscKey).key(kEscKey);
  MakeAsciiFile();
  platform::set_help_file("");
  EXPECT_TRUE(help);
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(drav_test::ReadAll("DATAFILE.DAT"), "previous\r\n");
}

TEST_F(AsciiExport, ALineThatCannotBeWrittenStopsTheExportAndKeepsThePreviousFile) {
  AddFirstQuarterOf1993();
  WritePrevious();
  // Files may grow to the heading and two months: the third month's line
  // fails (EFBIG instead of the signal).
  const std::size_t room = kHeading.size() + kJanuary.size() + kFebruary.size() + 3 * 2;
  // The default action of SIGXFSZ ends the process, which would take the whole test run with it.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards.
  rlimit limited = saved;
  // The heading and two months take 70 + 68 + 66 characters and three line ends, 210 bytes. With
  // the limit at 215, March's 68 bytes cannot fit whole.
  limited.rlim_cur = room + 5;

  std::string box;
  screen_.key(alt_key('O')).then([&] { box = screen_.snapshot(); });
  screen_.key(kEnterKey).then([&] {
    // Reported once: the export window is back, its Ok usable again.
    EXPECT_FALSE(Showing("could not be written"));
    EXPECT_TRUE(Showing("It will be called DATAFILE.DAT."));
  });
  screen_.key(kEscKey);
  // The limit holds for the whole process, so it covers the export alone: it is set after the
  // previous file is written and lifted before the results are checked.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  MakeAsciiFile();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_TRUE(screen_.script_done());
  EXPECT_NE(box.find("The line of Mar 1993 (line 4)"), std::string::npos) << box;
  EXPECT_NE(box.find("DATAFILE.DAT is unchanged."), std::string::npos) << box;
  EXPECT_NE(box.find("File : DATAFILE.$$$"), std::string::npos) << box;
  EXPECT_EQ(drav_test::ReadAll("DATAFILE.DAT"), "previous\r\n");
  EXPECT_FALSE(std::filesystem::exists(kExportTemporaryName));
}

TEST_F(AsciiExport, AFileThatCannotBeCreatedIsReportedOnce) {
  AddMonths(1, 3);
  WritePrevious();
  // A directory under the temporary name makes the creation fail before a line is written, unlike
  // the size limit, which fails in the middle.
  std::filesystem::create_directory(kExportTemporaryName);  // takes the name
  std::string box;
  screen_.key(alt_key('O')).then([&] { box = screen_.snapshot(); });
  screen_.key(kEnterKey).then([&] { EXPECT_TRUE(Showing("It will be called DATAFILE.DAT.")); });
  screen_.key(kEscKey);
  MakeAsciiFile();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_NE(box.find("DATAFILE.DAT could not be created."), std::string::npos) << box;
  EXPECT_NE(box.find("Error: 305 - Access Denied"), std::string::npos) << box;
  EXPECT_EQ(drav_test::ReadAll("DATAFILE.DAT"), "previous\r\n");
}

}  // namespace
}  // namespace drav
