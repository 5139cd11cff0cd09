// The sayings printout to the FILE destination: its layout, 59-line pages,
// Esc, an offline printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "maintenance/sayings_printout.h"
#include "platform/keys.h"
#include "platform/picture.h"
#include "sayings_fixture.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/report_file_notice.h"

namespace drav {
namespace {

// Sends the printout to the file and fixes the clock at 01/01/27 09:05, so the header line can be
// compared as text. A test for another destination sets it again in its body.
class SayingsPrintout : public test::SayingsFile {
 protected:
  void SetUp() override {
    test::SayingsFile::SetUp();
    PrintDestination.assign_cut("FILE");
    screen_.set_time({2027, 1, 1, 9, 5, 0, 0});
  }
  static std::string Printed() { return drav_test::ReadAll("DATAFILE.TXT"); }
  // The printed pages, each split into its lines (the form feed ends a page).
  static std::vector<std::vector<std::string>> Pages(const std::string& printed) {
    // Only text ended by a form feed becomes a page: a page without its footer is left out, and an
    // empty printout gives no pages.
    std::vector<std::vector<std::string>> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = printed.find('\f', start)) != std::string::npos; start = end + 1) {
      pages.push_back(drav_test::TextLines(printed.substr(start, end - start)));
    }
    return pages;
  }
};

TEST_F(SayingsPrintout, APageHasItsHeaderTheSayingsAndItsFooter) {
  {
    std::ofstream earlier("DATAFILE.TXT", std::ios::binary);
    earlier << "an earlier report\r\n";
  }
  AddSayings(1, 2);
  // The answer to the notice is queued before the call, which uses up the script while it runs;
  // script_done then shows that nothing was left over.
  drav_test::DismissReportFileNotice(screen_);
  PrintSayings();
  EXPECT_TRUE(screen_.script_done());
  const std::string printed = Printed();
  ASSERT_EQ(printed.rfind("an earlier report\r\n", 0), 0u);  // appended after it
  // 19 is the length of the earlier line: 17 characters and its CR and LF.
  const auto pages = Pages(printed.substr(19));
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string>& page = pages[0];
  ASSERT_EQ(page.size(), 58u);  // and the form feed
  EXPECT_EQ(page[0], std::string(33, ' ') + "FAMOUS SAYINGS");
  EXPECT_EQ(page[1], std::string(24, ' ') + "Report Printed 01/01/27 at 09:05");
  EXPECT_EQ(page[2], "   1      Saying 1");
  EXPECT_EQ(page[3], "          second line of 1");
  EXPECT_EQ(page[4], "          third line of 1");
  EXPECT_EQ(page[5], "   2      Saying 2");
  EXPECT_EQ(page[8], "");
  EXPECT_EQ(page[57], std::string(34, ' ') + "Page       1");
}

// Two header lines and 18 sayings of three lines take 56 lines, which leaves one blank line and
// the footer before the form feed. A 19th saying would not fit, so 19 sayings need two pages and
// 37 need three.
TEST_F(SayingsPrintout, PagesOf59LinesHold18Sayings) {
  struct Case {
    int sayings, pages;
  };
  for (const Case& c : {Case{1, 1}, Case{18, 1}, Case{19, 2}, Case{37, 3}}) {
    SCOPED_TRACE(c.sayings);
    ASSERT_EQ(Sayings.empty(), 0);
    // Printing appends to the file, so pages of the case before would be counted again if it
    // stayed.
    std::filesystem::remove("DATAFILE.TXT");
    AddSayings(1, c.sayings);
    drav_test::DismissReportFileNotice(screen_);
    PrintSayings();
    EXPECT_TRUE(screen_.script_done());
    const std::string printed = Printed();
    // The form feed ends the 59th line without a newline, hence 58 for each page.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 58 * c.pages);
    const auto pages = Pages(printed);
    ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
    for (int p = 0; p < c.pages; ++p) {
      // For p = 1 the page must open with saying 19 and carry page number 2.
      const std::vector<std::string>& page = pages[static_cast<std::size_t>(p)];
      ASSERT_EQ(page.size(), 58u) << p;
      EXPECT_EQ(page[0].substr(33), "FAMOUS SAYINGS");
      // The first saying of the page follows the header.
      EXPECT_EQ(page[2].substr(1, 3), platform::format_number(18 * p + 1, "n3"));
      EXPECT_EQ(page[57].substr(34), "Page  " + platform::format_number(p + 1, "n6"));
    }
  }
}

TEST_F(SayingsPrintout, EscStopsAfterTheSayingBeingPrintedAndCompletesThePage) {
  AddSayings(1, 30);
  screen_.key(platform::kEscKey);  // waiting while the first saying prints
  drav_test::DismissReportFileNotice(screen_);
  PrintSayings();
  EXPECT_TRUE(screen_.script_done());
  const auto pages = Pages(Printed());
  ASSERT_EQ(pages.size(), 1u);
  // Only the first line of a fixture saying contains "Saying ", and the heading is in capitals, so
  // the count is the number of sayings printed.
  EXPECT_EQ(drav_test::CountOf(Printed(), "Saying "), 1);
  EXPECT_EQ(pages[0].size(), 58u);
}

TEST_F(SayingsPrintout, AnOfflinePrinterIsWarnedAboutAndNothingPrinted) {
  AddSayings(1, 3);
  PrintDestination.assign_cut("LPT2");
  drav_test::PrintDeviceSetup setup;
  // The port leads into a folder that does not exist, so it cannot be opened.
  setup.point_port_at("LPT2", "/nonexistent-dir/lpt2");
  screen_.then([&] {
    EXPECT_TRUE(Showing("The Printer is OffLine!"));
    EXPECT_TRUE(Showing("Please Correct the Situation!"));
  });
  screen_.key(platform::kEnterKey);
  PrintSayings();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(std::ifstream("/nonexistent-dir/lpt2").good());
}

TEST_F(SayingsPrintout, AnEmptyFilePrintsNothing) {
  // No answer to a notice is queued here, and not even a page with only header and footer may be
  // written.
  PrintSayings();
  EXPECT_EQ(Printed(), "");
}

}  // namespace
}  // namespace drav
