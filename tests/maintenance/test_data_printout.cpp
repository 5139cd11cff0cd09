// The data printout through its selection window, to the FILE destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "frame/globals.h"
#include "maintenance/data_printout.h"
#include "monthly_fixture.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/report_file_notice.h"

namespace drav {
namespace {

using platform::kEnterKey;

// Month 1 is January 1965, so the 312 months are 26 full years and end with December 1990. The
// destination is a global and is cleared again for the tests that follow.
class DataPrintout : public test::MonthlyFile {
 protected:
  void SetUp() override {
    test::MonthlyFile::SetUp();
    AddMonths(1, 312);
    PrintDestination.assign_cut("FILE");
    // The report prints the date and time of its run; a fixed clock makes that heading line
    // predictable.
    screen_.set_time({2027, 1, 1, 9, 5, 0, 0});
  }
  void TearDown() override {
    PrintDestination.clear();
    test::MonthlyFile::TearDown();
  }

  void TypeRange(const char* low, const char* high) {
    // The last Enter moves on from HIGH, which is when the window compares it with LOW.
    screen_.type(low).key(kEnterKey).type(high).key(kEnterKey);
  }
  static std::string Printed() { return drav_test::ReadAll("DATAFILE.TXT"); }
  // Detail lines printed: lines that start with a month number and a year.
  static int DetailLines(const std::string& printed) {
    int count = 0;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
      // In " 301 1990 Jan" the number ends at index 3, a blank follows and the year starts at
      // index 5. The length is tested first so that the indexes exist. The column heading also has
      // a character at 3 and a blank at 4, but no 19 at 5.
      if (line.size() > 10 && line[3] != ' ' && line[4] == ' ' && line.substr(5, 2) == "19")
        ++count;
    }
    return count;
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(DataPrintout, AYearOfMonthsIsAddedToTheFile) {
  {
    // The inner block closes the stream, so the earlier text is in the file before the report is
    // added to it.
    std::ofstream earlier("DATAFILE.TXT", std::ios::binary);
    earlier << "an earlier report\r\n";
  }
  screen_.then([&] { EXPECT_EQ(screen_.row_trimmed(1).empty(), true); });
  TypeRange("301", "312");
  screen_.key(platform::alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  PrintDataReport();

  ASSERT_TRUE(screen_.script_done());
  const std::string printed = Printed();
  // rfind from position 0 can only match at the very start of the text.
  EXPECT_EQ(printed.rfind("an earlier report\r\n", 0), 0u);  // appended after it
  EXPECT_NE(printed.find("Report Printed 01/01/27 at 09:05"), std::string::npos);
  EXPECT_EQ(DetailLines(printed), 12);
  const std::size_t first = printed.find(" 301 1990 Jan");
  const std::size_t last = printed.find(" 312 1990 Dec");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  EXPECT_LT(first, last);  // month order
  // "Page", five blanks and the digit make 10 characters; CR, LF and the form feed bring it to 13.
  EXPECT_EQ(printed.substr(printed.size() - 13), "Page     1\r\n\f");
}

TEST_F(DataPrintout, HighBelowLowGoesBackToHighAndOkIsRefused) {
  // 50 is below 100, so Enter does not leave HIGH.
  TypeRange("100", "50");
  // The focus went back to HIGH: what is typed now replaces HIGH.
  screen_.type("40").key(kEnterKey);
  screen_.then([&] {
    const std::string shown = screen_.snapshot();
    const std::size_t high = shown.find("Enter HIGH record Number:");
    ASSERT_NE(high, std::string::npos);
    // The search is cut to the line of HIGH, so that a 40 elsewhere on the screen cannot satisfy
    // it.
    EXPECT_NE(shown.substr(high, shown.find('\n', high) - high).find("40"), std::string::npos);
    EXPECT_NE(shown.find("Enter LOW record Number :  100"), std::string::npos);
  });
  std::string refusal;
  screen_
      .key(platform::alt_key('O'))  // Ok anyway
      .then([&] { refusal = screen_.snapshot(); })
      .key(kEnterKey);  // Ok of the message
  // The focus is on HIGH again: 110 replaces 40 and Ok prints 100 to 110.
  screen_.type("110").key(platform::alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  PrintDataReport();
  ASSERT_TRUE(screen_.script_done());
  EXPECT_NE(refusal.find("The HIGH record number (40) is below"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("the LOW one (100): nothing would print."), std::string::npos);
  // Both ends of the range are printed: 100 to 110 is 11 months.
  EXPECT_EQ(DetailLines(Printed()), 11);
}

TEST_F(DataPrintout, OkWhileTypingAHighBelowLowIsRefusedToo) {
  // No Enter follows the 50, so the check made on leaving HIGH has not run yet and Ok has to make
  // it.
  screen_.type("100").key(kEnterKey).type("50");
  std::string refusal;
  screen_.key(platform::alt_key('O')).then([&] { refusal = screen_.snapshot(); }).key(kEnterKey);
  // The refusal returns to the window, which still needs a key to close it.
  screen_.key(platform::alt_key('C'));
  PrintDataReport();
  ASSERT_TRUE(screen_.script_done());
  EXPECT_NE(refusal.find("The HIGH record number (50) is below"), std::string::npos) << refusal;
  // Neither the refused Ok nor Cancel may create the file, not even an empty one.
  EXPECT_FALSE(std::ifstream("DATAFILE.TXT").good());
}

TEST_F(DataPrintout, OkAtOnceAndHighBeyondTheNewestMonth) {
  // No dismissal of the notice is queued here: with nothing printed the window must end without
  // one.
  screen_.key(platform::alt_key('O'));
  PrintDataReport();
  EXPECT_TRUE(screen_.script_done());  // LOW 0, HIGH 0: nothing printed, no notice
  EXPECT_EQ(DetailLines(Printed()), 0);

  TypeRange("305", "400");
  screen_.key(platform::alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  PrintDataReport();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(DetailLines(Printed()), 8);  // 305 to 312, the newest
}

TEST_F(DataPrintout, TwoHundredMonthsFillFourPages) {
  // 200 is 3 x 51 + 47, so the fourth page is short and has to be filled up with empty lines.
  TypeRange("1", "200");
  screen_.key(platform::alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  PrintDataReport();
  EXPECT_TRUE(screen_.script_done());
  const std::string printed = Printed();
  EXPECT_EQ(DetailLines(printed), 200);
  // 51 months a page: 4 header lines, 51 details, 3 footer lines.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 4);
  // A page has 58 lines, but the last is the form feed, which has no line feed of its own: 57 are
  // counted per page, on the short page too.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 4 * 57);
  EXPECT_NE(printed.find("Page     4\r\n\f"), std::string::npos);
  EXPECT_EQ(printed.find("Page     5"), std::string::npos);
}

TEST_F(DataPrintout, EscStopsPrintingAndCompletesThePage) {
  TypeRange("1", "312");
  screen_.key(platform::alt_key('O'));
  // The key is already waiting when printing starts. The month under way is still finished, and
  // the page gets its footer and form feed as usual.
  screen_.key(platform::kEscKey);  // waiting while the first month prints
  drav_test::DismissReportFileNotice(screen_);
  PrintDataReport();
  ASSERT_TRUE(screen_.script_done());
  const std::string printed = Printed();
  EXPECT_EQ(DetailLines(printed), 1);
  EXPECT_EQ(printed.substr(printed.size() - 13), "Page     1\r\n\f");
}

TEST_F(DataPrintout, PrinterOffLineIsWarnedAboutAndNothingPrinted) {
  PrintDestination.assign_cut("LPT2");
  drav_test::PrintDeviceSetup setup;
  // The folder does not exist, so the port cannot be opened, which the program takes as a printer
  // that is off line.
  setup.point_port_at("LPT2", "/nonexistent-dir/lpt2");
  TypeRange("301", "312");
  screen_.key(platform::alt_key('O'));
  screen_.then([&] {
    const std::string shown = screen_.snapshot();
    EXPECT_NE(shown.find("The Printer is OffLine!"), std::string::npos);
    EXPECT_NE(shown.find("Please Correct the Situation!"), std::string::npos);
  });
  // Enter acknowledges the warning; no notice about a report file follows, as nothing was printed.
  screen_.key(kEnterKey);
  PrintDataReport();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(std::ifstream("/nonexistent-dir/lpt2").good());
}

TEST_F(DataPrintout, CancelPrintsNothing) {
  TypeRange("1", "312");
  screen_.key(platform::alt_key('C'));
  PrintDataReport();
  // The valid range typed before Cancel must not have opened the file.
  EXPECT_FALSE(std::ifstream("DATAFILE.TXT").good());
}

}  // namespace
}  // namespace drav
