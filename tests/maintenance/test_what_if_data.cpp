// The what-if list and form on the virtual screen, most of them over a copy
// of the shipped data (newest month 738, June 2026).
#include <gtest/gtest.h>

#include <string>

#include "maintenance/what_if_form.h"
#include "maintenance/what_if_list.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "what_if_fixture.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// The scripts are queued before `BrowseWhatIfData` or `UpdateWhatIfData` is called. An empty list
// opens the form for month 1 by itself, so in a test that starts with the list the first keys go
// to that form, and the list gets keys once Ok has stored the month. Esc closes whatever is on
// top, and leaving the list by it empties WHATIF.
class WhatIfScreens : public test::WhatIfFiles {
 protected:
  // Row `n` (from 1) of the list, "│" as "|".
  std::string ListRow(int n) const {
    // Month 1 stands on screen row 4. The first byte of the row is cut off so that the text begins
    // with the month's count.
    std::string row = screen_.row(3 + n).substr(1);
    // "│" is three bytes in UTF-8. With one byte in its place, the lengths the tests pass to
    // `substr` count screen columns.
    for (std::size_t at; (at = row.find("│")) != std::string::npos;) row.replace(at, 3, "|");
    return row;
  }
  bool Showing(const char* text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }
  // The form's month: its count, name and year.
  std::string FormMonth() const { return screen_.text_at(6, 26, 45); }
  // Ok on the form for a new month: every entry takes the real value.
  void AddUntouchedMonth() { screen_.key(alt_key('A')).key(alt_key('O')); }

  // Must come before `session_`, which holds the screen for as long as the test runs.
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(WhatIfScreens, ListStartsEmptyWithTheFormForMonthOneAndItsCancelClosesTheList) {
  UseShippedData();
  AddWhatIfMonths(2);  // left by an earlier View Forecast
  screen_.then([&] {
    EXPECT_TRUE(Showing("Record will be added"));
    EXPECT_EQ(FormMonth(), "   1       Jul  2026");
    EXPECT_EQ(screen_.text_at(6, 52, 68), " 738   Jun   2026");
    // One record, not two or three: the earlier months are gone, and the open form has already
    // added its own month 1.
    EXPECT_EQ(WhatIf.records_file(), 1);
  });
  // A single Esc is enough: cancelling the form of an empty list closes the list as well and takes
  // the added record away.
  screen_.key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(WhatIf.records_file(), 0);
}

TEST_F(WhatIfScreens, MonthsAfterTheNewestRealMonthAreLabelledOnAndExitEmptiesThem) {
  UseShippedData();
  // Stores month 1, whose form opened without a key; this is why the loop below starts at 2.
  screen_.key(alt_key('O'));
  for (int month = 2; month <= 7; ++month) AddUntouchedMonth();
  screen_.then([&] {
    EXPECT_EQ(WhatIf.records_file(), 7);
    EXPECT_EQ(ListRow(1).substr(0, 13), "   1|2026|Jul");
    EXPECT_EQ(ListRow(6).substr(0, 13), "   6|2026|Dec");
    // Counting on from June 2026, month 1 is July and month 6 December, so month 7 is the first of
    // the next year.
    EXPECT_EQ(ListRow(7).substr(0, 13), "   7|2027|Jan");
  });
  screen_.key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(WhatIf.records_file(), 0);
}

TEST_F(WhatIfScreens, EntriesAtZeroTakeTheNewestRealValues) {
  UseShippedData();
  // The Tab after the typed 0 completes that entry, which is what brings in the real value, 6.75,
  // before the month is stored.
  screen_.type("7000").key(platform::kTabKey).type("0").key(platform::kTabKey);
  screen_.then([&] {
    EXPECT_EQ(screen_.text_at(7, 38, 45), " 7000.00");
    EXPECT_EQ(screen_.text_at(8, 40, 45), "  6.75");   // completed with 0
    EXPECT_EQ(screen_.text_at(10, 40, 45), "  0.00");  // not reached yet
  });
  screen_.key(alt_key('O'));
  // Every entry still at 0 took its real value when the month was stored;
  // gold shows in "n6.1".
  screen_.then([&] {
    // The typed 7000.00 stays and the other entries are real values. 333.02 and 4.30, the CPI and
    // the unemployment rate, are those of April, two months before the newest real month.
    EXPECT_EQ(ListRow(1).substr(0, 77),
              "   1|2026|Jul|7000.00|  6.75|  3.66|  4.95|  1.09| 25.33|4228.0|333.02|  4.30");
  });
  screen_.key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(WhatIfScreens, CancelDiscardsOnlyTheFormsOwnWorkAndKeepsTheOtherMonths) {
  UseShippedData();
  // Gives month 1 a figure of its own, so that a cancel which touched the wrong month would show.
  screen_.type("7000").key(alt_key('O'));
  AddUntouchedMonth();
  AddUntouchedMonth();
  // Month 2 changed, then cancelled.
  screen_.key(platform::kCtrlPgUpKey).key(platform::kDownKey).key(kEnterKey);
  screen_.then([&] {
    EXPECT_TRUE(Showing("Record will be changed"));
    EXPECT_EQ(FormMonth(), "   2       Aug  2026");
  });
  // The Tab completes the 9999 before the form is cancelled, so this covers an entry already
  // accepted and not just text being typed.
  screen_.type("9999").key(platform::kTabKey).key(kEscKey);
  // A new month 4, cancelled.
  screen_.key(alt_key('A')).then([&] { EXPECT_EQ(FormMonth(), "   4       Oct  2026"); });
  screen_.key(alt_key('C'));
  screen_.then([&] {
    EXPECT_EQ(WhatIf.records_file(), 3);
    EXPECT_EQ(ListRow(1).substr(0, 21), "   1|2026|Jul|7000.00");
    // The figure month 2 was stored with; the 9999 did not reach it.
    EXPECT_EQ(ListRow(2).substr(0, 21), "   2|2026|Aug|7450.03");
    EXPECT_EQ(ListRow(3).substr(0, 13), "   3|2026|Sep");
    // Row 3 + 4, where month 4 would stand if its cancelled record were still there.
    EXPECT_EQ(screen_.row_trimmed(7), "");
  });
  screen_.key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(WhatIfScreens, ViewForecastReportsTheLastWhatIfMonthAndKeepsTheMonths) {
  UseShippedData();
  screen_.key(alt_key('O'));
  AddUntouchedMonth();
  AddUntouchedMonth();
  screen_.key(alt_key('V'));
  screen_.then([&] {
    // Three months were stored, so the last one is September 2026, and the forecast is made for
    // that month.
    EXPECT_TRUE(Showing("Sep 2026   QUANTIVALER MODEL FORECAST      What-If Forecast"))
        << screen_.snapshot();
  });
  // Leaves the report. No further key is needed for the list, which closes along with it.
  screen_.key(alt_key('D'));
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
  // Leaving through View Forecast keeps the months, because the forecast is made from them; Esc in
  // the list would have emptied the file.
  EXPECT_EQ(WhatIf.records_file(), 3);
  EXPECT_EQ(ForecastSource, kSourceWhatIf);
}

TEST_F(WhatIfScreens, SixtyFourMonthsAreTakenAndASixtyFifthIsRefused) {
  UseShippedData();
  AddWhatIfMonths(63);
  // The form is called without the list here, so the test sets the key that tells it what to do:
  // Ins adds a month, Enter changes the one in the buffer.
  platform::set_last_key_code(platform::kInsKey);
  screen_.then([&] { EXPECT_EQ(screen_.text_at(6, 26, 29), "  64"); }).key(alt_key('O'));
  UpdateWhatIfData();
  EXPECT_EQ(WhatIf.records_file(), 64);

  // Set again for the second call, since keys have been handled in the first.
  platform::set_last_key_code(platform::kInsKey);
  screen_.then([&] {
    EXPECT_TRUE(Showing("No more what-if months can be added:"));
    EXPECT_TRUE(Showing("the forecast takes at most 64 of them."));
  });
  // Answers the warning. No form follows, so the script needs no key to close one.
  screen_.key(kEnterKey);
  UpdateWhatIfData();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(WhatIf.records_file(), 64);
}

TEST_F(WhatIfScreens, FailedSavesNameTheWhatIfKeysAndFile) {
  // The form needs three real months to open.
  AddMonths(1, 3);
  AddWhatIfMonths(2);
  // Does what the list does before it opens the form: reads month 1 into `Wha` by its key and sets
  // Enter as the last key. A failed `ASSERT_EQ` in here leaves the lambda, not the test.
  const auto change_month_one = [&] {
    WhatIf.clear();
    Wha.NUMBER = 1;
    ASSERT_EQ(WhatIf.get_key(WhaKNumber), 0);
    platform::set_last_key_code(kEnterKey);
  };
  // Month 1 given month 2's numbers: both keys are duplicated, one warning
  // each, and the form stays open.
  screen_.then([&] {
    // Changed in the buffer while the form is open. 2 and -2 are the keys of the stored month 2,
    // so saving month 1 collides on both.
    Wha.NUMBER = 2;
    Wha.RNUMBER = -2;
  });
  screen_.key(alt_key('O')).then([&] { EXPECT_TRUE(Showing("[ WHA:NUMBER ]")); });
  // The Enter answers the first warning and brings up the second. The next one leads back to the
  // form, which Esc then cancels.
  screen_.key(kEnterKey).then([&] { EXPECT_TRUE(Showing("[ WHA:RNUMBER ]")); });
  screen_.key(kEnterKey).then([&] { EXPECT_TRUE(Showing("WHAT-IF-DATA ENTRY")); });
  screen_.key(kEscKey);
  // Comes right before the call, as the form works on the record in `Wha` and on the last key.
  change_month_one();
  UpdateWhatIfData();
  EXPECT_EQ(StoredWhatIf(1).NUMBER, 1);

  // A write that fails leaves only Cancel.
  screen_.then([&] { ASSERT_EQ(WhatIf.close(), 0); });
  // WHATIF was closed under the open form, so the write that Ok makes fails.
  screen_.key(alt_key('O')).then([&] {
    EXPECT_TRUE(Showing("Error attempting to CHANGE Record"));
    EXPECT_TRUE(Showing("The file: WHATIF could not be updated"));
  });
  screen_.key(kEnterKey).key(alt_key('C'));
  // Reads month 1 afresh for the second run; the first one left its changed numbers in the
  // buffer's path.
  change_month_one();
  UpdateWhatIfData();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(WhatIfScreens, WithoutThreeRealMonthsAWarningSaysWhyAndNoFormOpens) {
  const struct {
    int32_t months;
    const char* why;
  } cases[] = {{0, "the monthly data file holds none."},
               {2, "the monthly data file holds only 2."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months);
    // Without this the months of the first case would count towards the second.
    ASSERT_EQ(DravData.empty(), 0);
    AddMonths(1, c.months);
    // Set by the callback and checked after the list returns, so the test also fails if the
    // warning step is never reached.
    bool warned = false;
    screen_.then([&] {
      warned = Showing("What-if months need three real months:") && Showing(c.why) &&
               !Showing("Record will be added");
    });
    screen_.key(kEnterKey);  // answers the warning; the list then closes
    BrowseWhatIfData();
    EXPECT_TRUE(warned) << screen_.snapshot();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_EQ(WhatIf.records_file(), 0);
  }
}

TEST_F(WhatIfScreens, F1ShowsTheHelpTopicsOfTheFormAndTheList) {
  // Three real months are the fewest with which the form opens.
  AddMonths(1, 3);
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  bool form_help = false, list_help = false;
  screen_.key(platform::kF1Key).then([&] {
    form_help = Showing("a field left at 0 takes the real");
  });
  screen_.key(kEscKey).key(alt_key('O'));  // the help, then Ok
  screen_.key(platform::kF1Key).then([&] {
    list_help = Showing("make the forecast from these months");
  });
  // With one month stored, the list stays open under the help, so it takes an Esc of its own.
  screen_.key(kEscKey).key(kEscKey);  // the help, the list
  BrowseWhatIfData();
  platform::set_help_file("");
  EXPECT_TRUE(form_help);
  EXPECT_TRUE(list_help);
  EXPECT_TRUE(screen_.script_done());
}

}  // namespace
}  // namespace drav
