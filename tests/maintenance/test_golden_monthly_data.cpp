// Golden screens of the monthly data screens: the list, the form in add and
// change mode and with its out-of-range warning, the printout's selection
// and progress windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/globals.h"
#include "maintenance/monthly_data_list.h"
#include "monthly_fixture.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/frame_catcher.h"
#include "support/golden_screen.h"
#include "support/report_file_notice.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

class GoldenMonthlyData : public test::MonthlyFile {
 protected:
  void SetUp() override {
    test::MonthlyFile::SetUp();
    screen_.set_time({2026, 7, 15, 10, 30, 0, 0});
  }
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }
  // "Add New Data": Ins first, then the list.
  void AddNewData() {
    platform::push_key(platform::kInsKey);
    BrowseMonthlyData();
  }

  platform::VirtualScreen screen_;
  drav_test::FrameCatcher progress_{screen_, "Generating Report"};
  platform::ScreenSession session_{progress_, screen_, screen_};
};

TEST_F(GoldenMonthlyData, ListShowsTheNewestMonthsFirst) {
  AddMonths(1, 312);
  screen_.then(Matches("monthly_list")).key(kEscKey);
  BrowseMonthlyData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenMonthlyData, FormForANewMonthAndItsOutOfRangeWarning) {
  AddMonths(1, 312);
  screen_.then(Matches("monthly_form_add"));
  screen_.type("500").key(kEnterKey).then(Matches("monthly_form_warning"));  // 412.00 before
  screen_.key('x').key(kEscKey).key(kEscKey);  // the warning, the form, the list
  AddNewData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenMonthlyData, FormForAChangedNewestMonth) {
  // The newest month has no CPI yet; the form shows the one of two months
  // before.
  AddMonths(1, 290);
  screen_.key(kEnterKey).then(Matches("monthly_form_change"));
  screen_.key(kEscKey).key(kEscKey);
  BrowseMonthlyData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenMonthlyData, PrintoutSelectionAndProgressWindows) {
  AddMonths(1, 312);
  PrintDestination.assign_cut("FILE");
  screen_.key(alt_key('P')).then(Matches("data_printout_selection"));
  screen_.type("301").key(kEnterKey).type("312").key(kEnterKey).key(alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  // Both windows are closed once printed (a key typed while printing would
  // stop it).
  screen_.then([&] {
    EXPECT_EQ(screen_.snapshot().find("SELECT RECORD NUMBERS"), std::string::npos);
    EXPECT_EQ(screen_.snapshot().find("Generating Report"), std::string::npos);
  });
  screen_.key(kEscKey);
  BrowseMonthlyData();
  PrintDestination.clear();
  EXPECT_TRUE(screen_.script_done());
  ASSERT_TRUE(progress_.caught());
  EXPECT_TRUE(MatchesGoldenScreen(*progress_.caught(), "data_printout_progress"));
}

}  // namespace
}  // namespace drav
