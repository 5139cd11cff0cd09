// The monthly data list on the virtual screen over fixture files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "frame/globals.h"
#include "maintenance/monthly_data_list.h"
#include "monthly_fixture.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/report_file_notice.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// Drives the list, and the form and printout opened from it, with keys queued before
// BrowseMonthlyData is called. Checks queued with then run while a screen is showing; those after
// the call see what is left in the file once the list has closed. The tests enter either through
// the list itself or through AddNewData, which makes the list start by adding a month.
class MonthlyList : public test::MonthlyFile {
 protected:
  // "Add New Data": Ins first, then the list.
  void AddNewData() {
    // The key has to be waiting before the list starts; the scripted keys then go to the form that
    // it opens.
    platform::push_key(platform::kInsKey);
    BrowseMonthlyData();
  }
  std::string Row(int screen_row) const {
    std::string row = screen_.row(screen_row);
    // The column line takes three bytes in UTF-8 but one place on the screen. With one byte for
    // each, substr offsets match screen columns: "   1|1965|Jan|" is exactly 14 long. The loop
    // ends because every pass removes one line character.
    for (std::size_t at; (at = row.find("│")) != std::string::npos;) row.replace(at, 3, "|");
    return row;
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(MonthlyList, CtrlPgDnGoesDownToTheFirstMonth) {
  AddMonths(1, 312);  // the first page: golden screen monthly_list
  screen_.key(platform::kCtrlPgDnKey);
  // Months run downwards from the newest, so at the end of the list month 1 stands on the bottom
  // row, 20.
  screen_.then([&] { EXPECT_EQ(Row(20).substr(0, 14), "   1|1965|Jan|"); });
  screen_.key(kEscKey);
  BrowseMonthlyData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(MonthlyList, AddNewDataOpensTheFormAtOnceAndCancelKeepsTheList) {
  AddMonths(1, 312);
  screen_.then([&] {
    EXPECT_NE(screen_.snapshot().find("Record will be added"), std::string::npos);
    EXPECT_EQ(screen_.text_at(4, 24, 27), " 313");
  });
  screen_.key(kEscKey);  // cancels the form
  screen_.then([&] {
    EXPECT_EQ(Row(4).substr(0, 14), " 312|1990|Dec|");
    // The form adds month 313 to the file while it is open, so a count of 312 shows that
    // cancelling took it out again.
    EXPECT_EQ(DravData.records_file(), 312);
  });
  screen_.key(kEscKey);  // leaves the list
  AddNewData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(MonthlyList, AddNewDataStillAddsAfterTheOpenRebuiltADamagedIndex) {
  AddMonths(1, 312);
  // The file is closed before a separate connection drops the index, and is left closed, so that
  // the list's own open meets the damage.
  ASSERT_EQ(DravData.close(), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("DRAVDATA.DAT", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP INDEX key_1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  screen_.then([&] {
    EXPECT_NE(screen_.snapshot().find("DRAVDATA Key file is invalid"), std::string::npos);
  });
  // This Enter answers the rebuild prompt. The Ins pushed earlier must still take effect
  // afterwards, or the form for month 313 would not open.
  screen_.key(kEnterKey);  // rebuilds
  screen_.then([&] {
    EXPECT_NE(screen_.snapshot().find("Record will be added"), std::string::npos);
    EXPECT_EQ(screen_.text_at(4, 24, 27), " 313");
  });
  screen_.key(kEscKey);  // cancels the form
  screen_.key(kEscKey);  // leaves the list
  AddNewData();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(DravData.records_file(), 312);
}

TEST_F(MonthlyList, AddedMonthShowsAtTheTopWithItsLagInXMinusTwo) {
  AddMonths(1, 312);
  // Seven market values for month 313, then the CPI and unemployment that belong to month 311.
  for (const char* v : {"420", "6.1", "3.2", "6.4", "2.8", "12.5", "515", "361.5", "6.2"}) {
    screen_.type(v).key(kEnterKey);
  }
  screen_.key(alt_key('O'));
  screen_.then([&] {
    EXPECT_EQ(Row(4).substr(0, 14), " 313|1991|Jan|");
    // With 313 on row 4 and 312 on row 5, month 311 is on row 6, where the typed 361.5 and 6.2
    // must appear.
    EXPECT_EQ(Row(6).substr(0, 14), " 311|1990|Nov|");
    EXPECT_EQ(Row(6).substr(65, 13), "361.50|  6.20");
  });
  screen_.key(kEscKey);
  AddNewData();
  EXPECT_EQ(DravData.records_file(), 313);
}

TEST_F(MonthlyList, EmptyFileOpensExactlyOneFormForJanuary1965) {
  screen_.then([&] { EXPECT_EQ(screen_.text_at(4, 24, 42), "   1      Jan  1965"); });
  // Only one Esc is queued, so a second form or a list that stayed open would find no key to close
  // it.
  screen_.key(kEscKey);  // cancelling the first form closes the list
  AddNewData();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(DravData.records_file(), 0);
}

TEST_F(MonthlyList, ChangeAfterPrintEditsTheHighlightedMonth) {
  AddMonths(1, 312);
  PrintDestination.assign_cut("FILE");
  screen_.keys({platform::kDownKey, platform::kDownKey});  // month 310
  screen_.key(alt_key('P'));
  // Prints months 1 to 5, well away from the highlighted 310. If the list went on with the record
  // printed last, Alt+C would open the wrong month.
  screen_.type("1").key(kEnterKey).type("5").key(kEnterKey).key(alt_key('O'));
  drav_test::DismissReportFileNotice(screen_);
  // Back in the list (keys typed while printing would be dropped).
  screen_.then([&] { EXPECT_EQ(Row(6).substr(0, 5), " 310|"); });
  screen_.key(alt_key('C'));
  screen_.then([&] {
    EXPECT_NE(screen_.snapshot().find("Record will be changed"), std::string::npos);
    EXPECT_EQ(screen_.text_at(4, 24, 27), " 310");
  });
  screen_.key(kEscKey).key(kEscKey);
  BrowseMonthlyData();
  // The destination is a global and would otherwise carry over into later tests.
  PrintDestination.clear();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(MonthlyList, InterruptWhileAddingLeavesNoNewMonth) {
  AddMonths(1, 312);
  // No Esc follows, so the interrupt alone has to end the form and the list, and remove the
  // unfinished month 313.
  screen_.type("420").key(kEnterKey).interrupt();
  AddNewData();
  EXPECT_EQ(DravData.records_file(), 312);
}

TEST_F(MonthlyList, F1ShowsTheHelpTopicsOfTheListAndTheForm) {
  AddMonths(1, 3);
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  const auto showing = [this](const char* text) {
    return screen_.snapshot().find(text) != std::string::npos;
  };
  // Both start false and are set only from inside the script, so a help screen that is never
  // reached fails the test too.
  bool list_help = false, form_help = false;
  screen_.key(platform::kF1Key).then([&] {
    list_help = showing("The list of every stored month");
  });
  // Esc closes the list's help first; Alt+A then opens the form, where F1 must show a different
  // topic.
  screen_.key(kEscKey).key(alt_key('A')).key(platform::kF1Key).then([&] {
    form_help = showing("The CPI and unemployment are published about two months late");
  });
  screen_.key(kEscKey).key(kEscKey).key(kEscKey);  // help, the form, the list
  BrowseMonthlyData();
  platform::set_help_file("");
  EXPECT_TRUE(list_help);
  EXPECT_TRUE(form_help);
  EXPECT_TRUE(screen_.script_done());
  // Month 4, begun with Alt+A, was cancelled, so the three fixture months remain.
  EXPECT_EQ(DravData.records_file(), 3);
}

}  // namespace
}  // namespace drav
