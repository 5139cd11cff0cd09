// The baseline adjustment through its windows: the conversion of the S&P 500
// and the CPI, the refusals, and conversions that change nothing because a
// value would not fit or a write fails.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "maintenance/baseline_dialog.h"
#include "maintenance/change_base_index.h"
#include "maintenance/maintenance_globals.h"
#include "monthly_fixture.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/faulty_vfs.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// The chosen series and the typed OLD and NEW values are globals that outlive a window. They are
// therefore reset before and after each test, while inside one test a second call of
// ChangeBaseIndex starts from what the first one left.
class Baseline : public test::MonthlyFile {
 protected:
  void SetUp() override {
    test::MonthlyFile::SetUp();
    InitMaintenanceGlobals();
  }
  void TearDown() override {
    InitMaintenanceGlobals();
    test::MonthlyFile::TearDown();
  }

  // OLD, Enter, NEW, then Change Index.
  void TypeValues(const char* old_value, const char* new_value) {
    // This only queues the keys; they take effect once ChangeBaseIndex or the dialog reads them.
    screen_.type(old_value).key(kEnterKey).type(new_value).key(alt_key('C'));
  }
  // Runs ChangeBaseIndex for `choice`, expecting the closing message that
  // shows each of `texts`; Enter acknowledges it.
  void ConvertExpecting(const char* choice, std::vector<std::string> texts) {
    BaselineChoice.assign_cut(choice);
    // The check goes behind the keys the test has already queued, so it runs when those are used
    // up and the closing message is waiting for its Enter.
    screen_.then([this, texts] {
      for (const std::string& text : texts) EXPECT_TRUE(Showing(text)) << screen_.snapshot();
    });
    screen_.key(kEnterKey);
    ChangeBaseIndex();
    EXPECT_TRUE(screen_.script_done());
  }
  bool Showing(const std::string& text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }
  // Every record in file order.
  std::vector<MonthlyRecord> AllRecords() {
    std::vector<MonthlyRecord> records;
    // set_file goes back to the start of the file. Each next() then overwrites Dra, so a month a
    // test is still editing there must be stored before this is called. A next() that fails ends
    // the list early.
    EXPECT_EQ(DravData.set_file(), 0);
    while (!DravData.eof() && DravData.next() == 0) records.push_back(Dra);
    return records;
  }
  static bool SameBytes(const std::vector<MonthlyRecord>& a, const std::vector<MonthlyRecord>& b) {
    // The sizes are compared first because this form of std::equal reads as many records from b as
    // a holds. Comparing bytes also catches a change in a field that no test looks at by name.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
             return std::memcmp(&x, &y, sizeof x) == 0;
           });
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(Baseline, Sp500DividedByTenIsStoredHalvesUpAtFifteenDigits) {
  AddMonths(1, 3);
  ReadMonth(1);
  test::Put(Dra.S_P500, 46645);
  // put() writes Dra back over the month read last, so every edit here is a ReadMonth, a change
  // and a put, in that order.
  ASSERT_EQ(DravData.put(), 0);
  ReadMonth(2);
  test::Put(Dra.S_P500, 12345);
  ASSERT_EQ(DravData.put(), 0);
  // Taken before the conversion, since the expected value is worked out from the old one.
  const MonthlyRecord third = Stored(3);

  TypeValues("100", "10");
  ConvertExpecting("S", {"3 months were converted."});
  // 466.45 x 0.1 computes just below 46.645: rounded to 15 digits first.
  EXPECT_EQ(Stored(1).S_P500.scaled(), 4665);
  // 123.45 x 0.1 is 12.345, an exact half of a hundredth, and goes up to 12.35.
  EXPECT_EQ(Stored(2).S_P500.scaled(), 1235);
  // Adding 5 before the integer division rounds halves up: 103.00 is 10300, and 10305 / 10 gives
  // 1030, or 10.30.
  EXPECT_EQ(Stored(3).S_P500.scaled(), (third.S_P500.scaled() + 5) / 10);
  EXPECT_EQ(Stored(1).CPI.scaled(), 5100);  // the other series stays

  // The values stay for the run: Change Index at once converts again.
  screen_.key(alt_key('C'));
  ConvertExpecting("S", {"3 months were converted."});
  // The second run starts from the rounded 46.65, not from 466.45: 4.665 goes up to 4.67.
  EXPECT_EQ(Stored(1).S_P500.scaled(), 467);
}

TEST_F(Baseline, CpiConversionLeavesTheMonthsWithoutACpi) {
  AddMonths(1, 5);  // months 4 and 5 have CPI 0
  const MonthlyRecord before = Stored(2);
  TypeValues("100", "200");
  // Months with a CPI of 0 are left out of the count as well as out of the conversion: three of
  // five.
  ConvertExpecting("C", {"3 months were converted."});
  EXPECT_EQ(Stored(1).CPI.scaled(), 2 * 5100);
  EXPECT_EQ(Stored(3).CPI.scaled(), 2 * 5300);
  EXPECT_EQ(Stored(4).CPI.scaled(), 0);
  EXPECT_EQ(Stored(5).CPI.scaled(), 0);
  EXPECT_EQ(Stored(2).S_P500, before.S_P500);
  EXPECT_EQ(Stored(2).UNEMP, before.UNEMP);
}

TEST_F(Baseline, ZeroOrEqualValuesAreRefusedWithTwoBeepsAndChangeNothing) {
  AddMonths(1, 5);
  const std::vector<MonthlyRecord> before = AllRecords();
  // Both zeros are refused, and so are equal values, which would convert by a factor of 1. The
  // last pair differs as text but not as a number, so the comparison has to be by value.
  struct Case {
    const char *old_value, *new_value;
  } cases[] = {{"0", "100"}, {"100", "0"}, {"100", "100"}, {"12.5", "12.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.old_value) + " -> " + c.new_value);
    BaselineChoice.assign_cut("S");
    // The bell counter runs on through the cases, so each case measures its own two beeps from
    // here.
    const int bells = screen_.bells();
    TypeValues(c.old_value, c.new_value);
    screen_.then([&] {
      EXPECT_TRUE(Showing("NO ADJUSTMENT POSSIBLE WITH THE DATA THAT YOU"));
      EXPECT_EQ(screen_.bells() - bells, 2);
    });
    screen_.key('x');
    ChangeBaseIndex();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_TRUE(SameBytes(AllRecords(), before));
  }
}

TEST_F(Baseline, MovingOnFromNewWithOldStillZeroRefusesAtOnce) {
  AddMonths(1, 5);
  BaselineChoice.assign_cut("C");
  // The first Enter leaves OLD at 0. The second, on NEW, brings the refusal although Change Index
  // was not pressed.
  screen_.key(kEnterKey).type("200").key(kEnterKey);
  screen_.then([&] { EXPECT_TRUE(Showing("NO ADJUSTMENT POSSIBLE")); }).key('x');
  ChangeBaseIndex();
  EXPECT_TRUE(screen_.script_done());

  // Exit pressed from NEW leaves without the refusal.
  screen_.type("100").key(kEnterKey).type("100").key(alt_key('X'));
  ChangeBaseIndex();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Stored(1).CPI.scaled(), 5100);
}

TEST_F(Baseline, NoChosenSeriesIsRefusedWithAMessage) {
  AddMonths(1, 5);
  const std::vector<MonthlyRecord> before = AllRecords();
  // Ok with neither series chosen, then Exit.
  screen_.key(alt_key('O')).then([&] {
    EXPECT_TRUE(Showing("Choose the index to change first:"));
    // The prompt belongs to the index window, so its absence shows that Ok did not open it.
    EXPECT_FALSE(Showing("Enter Number from OLD Index:"));
  });
  screen_.key(kEnterKey).key(kEscKey);
  BaselineDialog();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_TRUE(BaselineChoice.empty());
  EXPECT_TRUE(SameBytes(AllRecords(), before));
}

TEST_F(Baseline, TheDialogChoosesTheSeriesForTheIndexWindow) {
  AddMonths(1, 10);
  // Left from no choice picks the last option, C P I; Ok opens its view.
  screen_.key(platform::kLeftKey).key(alt_key('O')).then([&] {
    EXPECT_TRUE(Showing("Adjusting the Consumer Price Index"));
  });
  // Esc in the index window returns to the dialog; a second Esc is needed to leave that.
  screen_.key(kEscKey).then([&] { EXPECT_TRUE(Showing("Enter the index you wish to change.")); });
  screen_.key(kEscKey);
  BaselineDialog();
  EXPECT_TRUE(screen_.script_done());
  // Leaving by Esc keeps the choice, which is the value ChangeBaseIndex goes by.
  EXPECT_EQ(BaselineChoice.view(), "C");
}

TEST_F(Baseline, HelpShowsTheTopicsOfTheDialogAndTheIndexWindow) {
  AddMonths(1, 3);
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  bool dialog_help = false, index_help = false;
  screen_.key(platform::kRightKey).key(alt_key('H')).then([&] {
    dialog_help = Showing("Choose the series to convert");
  });
  // Esc closes the dialog's help, Ok opens the index window, and Help there must show a different
  // topic.
  screen_.key(kEscKey).key(alt_key('O')).key(alt_key('H')).then([&] {
    index_help = Showing("The left of the window shows the eight newest months");
  });
  screen_.key(kEscKey).key(kEscKey).key(kEscKey);  // help, the index window, the dialog
  BaselineDialog();
  platform::set_help_file("");
  EXPECT_TRUE(dialog_help);
  EXPECT_TRUE(index_help);
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(Baseline, RowsShowTheNewestMonthsOldestAtTheTop) {
  AddMonths(1, 3);  // fewer than eight: the upper rows stay empty
  // Of three months only January has a CPI. In the C view February and March keep their rows but
  // show nothing, so January stays in the sixth row instead of moving down.
  struct Case {
    const char* choice;
    std::vector<std::string> rows;  // screen rows 3 to 10, columns 3 to 20
  } cases[] = {
      {"S", {"", "", "", "", "", "1965 Jan    101.00", "1965 Feb    102.00", "1965 Mar    103.00"}},
      {"C", {"", "", "", "", "", "1965 Jan     51.00", "", ""}},
  };
  for (const Case& c : cases) {
    BaselineChoice.assign_cut(c.choice);
    std::vector<std::string> rows;
    screen_.then([&] {
      for (int row = 3; row <= 10; ++row) {
        std::string text = screen_.text_at(row, 3, 20);
        // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // text is erased and equals the empty rows expected.
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
      }
    });
    screen_.key(kEscKey);
    ChangeBaseIndex();
    EXPECT_EQ(rows, c.rows) << c.choice;
  }
}

TEST_F(Baseline, AValueThatWouldNotFitRefusesTheWholeShippedFile) {
  // The file must be closed while it is replaced on disk; the open below then reads the copy.
  ASSERT_EQ(DravData.close(), 0);
  const std::filesystem::path shipped =
      std::filesystem::path(DRAV_BINARY_DIR) / "share" / "DRAVDATA.DAT";
  std::filesystem::copy_file(shipped, "DRAVDATA.DAT",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(DravData.open(), 0);
  const std::vector<MonthlyRecord> before = AllRecords();
  ASSERT_GT(before.size(), 700u);
  // The first month in file order whose S&P 500 x 20 is above 99999.99.
  std::string month;
  for (const MonthlyRecord& r : before) {
    // In hundredths the largest value that fits is 9999999. At a factor of 20, 4999.99 becomes
    // 9999980 and fits, while 5000.00 becomes 10000000 and does not.
    if (r.S_P500.scaled() * 20 > 9999999) {
      month = r.MON.str() + " " + std::to_string(r.YEAR) + " would be above 99999.99,";
      break;
    }
  }
  // Without such a month in the file the test would prove nothing about the refusal.
  ASSERT_FALSE(month.empty());

  TypeValues("100", "2000");
  // One month that does not fit stops the whole conversion, including the months before it that
  // would fit.
  ConvertExpecting("S", {month, "Nothing changed."});
  EXPECT_TRUE(SameBytes(AllRecords(), before));
}

TEST_F(Baseline, AWriteFailingMidwayLeavesTheFileUnchanged) {
  AddMonths(1, 300);
  std::vector<MonthlyRecord> doubled;
  {
    drav_test::FaultyVfs vfs;
    ASSERT_EQ(DravData.close(), 0);
    // A database keeps the VFS it was opened with, so the file has to be reopened for its writes
    // to be counted and made to fail.
    ASSERT_EQ(DravData.open(), 0);  // through the faulty VFS

    TypeValues("100", "200");
    ConvertExpecting("S", {"300 months were converted."});
    // The first conversion succeeds and serves as the measure: the second does the same work, so a
    // failure at half this number of writes falls inside it.
    const int writes = vfs.count(drav_test::VfsOperation::kWrite);
    ASSERT_GT(writes, 4);
    // The state to compare with at the end is the one after the first conversion, not the one the
    // months were added with.
    doubled = AllRecords();
    ASSERT_EQ(doubled[0].S_P500.scaled(), 2 * 10100);

    vfs.reset_counts();
    vfs.arm(drav_test::VfsOperation::kWrite, writes / 2, SQLITE_IOERR_WRITE);
    screen_.key(alt_key('C'));
    ConvertExpecting("S", {"Conversion failed: nothing changed.", "Write Fault"});
    // Shows that the armed write was really reached, so the message does not come from something
    // else.
    EXPECT_GE(vfs.failures(), 1);
    vfs.disarm();
    // Closed while vfs still exists, because the open file goes through it; the open after the
    // block no longer does.
    ASSERT_EQ(DravData.close(), 0);
  }
  ASSERT_EQ(DravData.open(), 0);
  EXPECT_TRUE(SameBytes(AllRecords(), doubled));
}

}  // namespace
}  // namespace drav
