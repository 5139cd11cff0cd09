// The printing loop of the listings: page breaks at 59 lines, Esc completing
// the page, the progress window, the walk's end, an unopenable device.
#include <gtest/gtest.h>

#include "frame/printing_loop.h"
#include "frame/records.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/report_file_notice.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

using drav_test::CountOf;
using drav_test::ReadAll;
using platform::Report;
using platform::ReportStructure;
using Role = ReportStructure::Role;

// A sayings-shaped listing: 2 header lines, 3 lines a saying, 2 footer lines.
class PrintLoop : public ::testing::Test {
 protected:
  // Of the 59 lines, header and footer take 4, which leaves 55 for sayings of 3 lines each. So 18
  // fit in 54 lines, and a 19th starts a new page.
  PrintLoop() : report_(59, 80) {
    ReportStructure header(Role::kHeader, 2);
    header.text(1, 34, "FAMOUS SAYINGS");
    report_.add(std::move(header));
    ReportStructure detail(Role::kDetail, 3);
    // The function reads the shared record buffer when the detail is printed, so the line shows
    // whichever saying was read last.
    detail.field(1, 2, 62, [] { return Say.LINE1.str(); });
    report_.add(std::move(detail));
    ReportStructure footer(Role::kFooter, 2);
    // The page number is asked for at printing time through this, which works because the report
    // stays a member of the fixture.
    footer.text(1, 36, "Page").field(1, 41, 3, [this] { return std::to_string(report_.page()); });
    footer.form_feed(2);
    report_.add(std::move(footer));
  }
  void SetUp() override {
    ASSERT_EQ(Sayings.create(), 0);
    ASSERT_EQ(Sayings.open(), 0);
    for (int16_t n = 1; n <= 40; ++n) {
      Sayings.clear();
      Say.NUMBER = n;
      Say.LINE1.assign_cut("saying " + std::to_string(n));
      ASSERT_EQ(Sayings.add(), 0);
    }
    // Clearing the buffer and then setting the key puts the walk in front of the lowest number, so
    // the first read gives saying 1.
    Sayings.clear();
    ASSERT_EQ(Sayings.set_key(SayKNumber), 0);
  }
  void TearDown() override { EXPECT_EQ(Sayings.close(), 0); }

  drav_test::TempFolder folder_{true};
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
  Report report_;
};

TEST_F(PrintLoop, EverySayingOnPagesOfFiftyNineLinesUnderTheProgressWindow) {
  std::string progress;
  PrintingWalk walk{Sayings, 2, [&] {
                      if (Say.NUMBER == 20) progress = screen_.snapshot();
                      return false;
                    }};
  drav_test::DismissReportFileNotice(screen_);
  EXPECT_EQ(RunPrintingLoop(report_, "DATAFILE.TXT", walk), PrintingOutcome::kCompleted);
  std::string out = ReadAll("DATAFILE.TXT");
  EXPECT_EQ(CountOf(out, "\f"), 3);  // 18 sayings a page: 2 + 54 + 2 lines
  // The 40 sayings fall on pages of 18, 18 and 4, and each footer ends its page with one form
  // feed.
  EXPECT_EQ(CountOf(out, "saying "), 40);
  std::string first_page = out.substr(0, out.find('\f'));
  EXPECT_EQ(CountOf(first_page, "\r\n"), 58);
  EXPECT_NE(first_page.find("saying 18"), std::string::npos);
  EXPECT_EQ(first_page.find("saying 19"), std::string::npos);
  EXPECT_NE(progress.find("Generating Report"), std::string::npos) << progress;
  // Saying 19 opened page 2 as its first detail after the 2 header lines.
  EXPECT_NE(progress.find("Page:     2"), std::string::npos) << progress;
  EXPECT_NE(progress.find("Line:     5"), std::string::npos) << progress;
  // The first and last match are the same, so the title is on the screen only once.
  EXPECT_EQ(progress.find("Generating Report"), progress.rfind("Generating Report"));
  // The closed window leaves the virtual screen only when the buffer is presented again.
  platform::present_screen();
  EXPECT_EQ(screen_.snapshot().find("Generating Report"), std::string::npos);  // closed at the end
}

TEST_F(PrintLoop, EscStopsAfterTheCurrentSayingAndCompletesThePage) {
  // Both keys are queued before printing starts. The 'x' is passed over, and Esc takes effect once
  // the first saying is out.
  screen_.key('x').key(platform::kEscKey);
  drav_test::DismissReportFileNotice(screen_);  // the page printed so far went there
  // A null function means the walk has no end test of its own.
  PrintingWalk walk{Sayings, 2, nullptr};
  EXPECT_EQ(RunPrintingLoop(report_, "DATAFILE.TXT", walk), PrintingOutcome::kStopped);
  std::string out = ReadAll("DATAFILE.TXT");
  EXPECT_EQ(CountOf(out, "saying "), 1);
  // A page cut short is as long as a full one: 2 header lines, 3 of the saying, 51 to fill and 2
  // of the footer make 58.
  EXPECT_EQ(CountOf(out, "\r\n"), 58);
  EXPECT_EQ(out.substr(out.size() - 1), "\f");
  EXPECT_NE(out.find("Page 1"), std::string::npos);
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(PrintLoop, TheWalkEndsAtItsLastRecord) {
  // The test sees the saying just read, so number 6 ends the walk and is not printed, leaving 5.
  PrintingWalk walk{Sayings, 2, [] { return Say.NUMBER > 5; }};
  drav_test::DismissReportFileNotice(screen_);
  EXPECT_EQ(RunPrintingLoop(report_, "DATAFILE.TXT", walk), PrintingOutcome::kCompleted);
  EXPECT_EQ(CountOf(ReadAll("DATAFILE.TXT"), "saying "), 5);
}

TEST_F(PrintLoop, ADeviceThatCannotBeOpenedIsWarnedAboutAndNothingIsRead) {
  drav_test::PrintDeviceSetup setup;
  // The directory does not exist, so opening the port's file must fail.
  setup.point_port_at("LPT4", "/nonexistent-dir/lpt4");
  std::string warning;
  screen_.then([&] { warning = screen_.snapshot(); }).key(platform::kEnterKey);
  PrintingWalk walk{Sayings, 2, nullptr};
  EXPECT_EQ(RunPrintingLoop(report_, "LPT4", walk), PrintingOutcome::kDeviceFailed);
  EXPECT_NE(warning.find("Cannot print to LPT4:"), std::string::npos) << warning;
  // The next read still gives saying 1, which shows that the walk was not advanced.
  EXPECT_EQ(Sayings.next(), 0);
  EXPECT_EQ(Say.NUMBER, 1);
}

}  // namespace
}  // namespace drav
