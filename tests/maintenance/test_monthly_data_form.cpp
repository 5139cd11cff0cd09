// The monthly data form on the virtual screen over fixture files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "maintenance/monthly_data_form.h"
#include "monthly_fixture.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/damaged_file.h"

namespace drav {
namespace {

using platform::kEnterKey;
using platform::kEscKey;

class MonthlyForm : public test::MonthlyFile {
 protected:
  void RunAdd() {
    DravData.clear();
    platform::set_last_key_code(platform::kInsKey);
    UpdateMonthlyData();
  }
  void RunChange(int32_t number) {
    ReadMonth(number);
    platform::set_last_key_code(kEnterKey);
    UpdateMonthlyData();
  }
  // Types each value into the next entry field, completing it with Enter.
  void TypeEntries(const std::vector<std::string>& values) {
    for (const std::string& v : values) screen_.type(v).key(kEnterKey);
  }

  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(MonthlyForm, NewMonthAfterDecember1990) {
  AddMonths(1, 312);  // the form as shown: golden screen monthly_form_add
  TypeEntries({"420", "6.1", "3.2", "6.4", "2.8", "12.5", "515", "361.5", "6.2"});
  screen_.key(platform::alt_key('O'));
  RunAdd();

  ASSERT_TRUE(screen_.script_done());
  EXPECT_EQ(DravData.records_file(), 313);
  const MonthlyRecord x = Stored(313);
  EXPECT_EQ(x.RNUMBER, -313);
  EXPECT_EQ(x.YEAR, 1991);
  EXPECT_EQ(x.MON.view(), "Jan");
  EXPECT_EQ(x.S_P500.scaled(), 42000);
  EXPECT_EQ(x.GOLD.scaled(), 51500);
  EXPECT_EQ(x.CPI.scaled(), 0);  // X's own CPI comes two months later
  EXPECT_EQ(x.UNEMP.scaled(), 0);
  EXPECT_EQ(Stored(311).CPI.scaled(), 36150);  // typed on 313's form
  EXPECT_EQ(Stored(311).UNEMP.scaled(), 620);
  EXPECT_EQ(Stored(312).CPI.scaled(), 0);
  EXPECT_EQ(screen_.bells(), 0);
}

TEST_F(MonthlyForm, DecemberKeepsEveryYear) {
  AddMonths(1, 311);
  screen_.then([&] {
    EXPECT_EQ(screen_.text_at(4, 34, 42), "Dec  1990");
    EXPECT_EQ(screen_.text_at(4, 52, 60), "Nov  1990");
    EXPECT_EQ(screen_.text_at(16, 34, 42), "Oct  1990");
    EXPECT_EQ(screen_.text_at(16, 52, 60), "Sep  1990");
  });
  screen_.key(kEscKey);
  RunAdd();
  EXPECT_EQ(DravData.records_file(), 311);  // Esc discards the new month
}

TEST_F(MonthlyForm, PreviousValueTooWideForItsTextKeepsItsWholeDigits) {
  AddMonths(1, 5);
  ReadMonth(5);
  test::Put(Dra.SPPEM, 12345);  // a P/E of 123.45 in a 5-character text
  ASSERT_EQ(DravData.put(), 0);
  screen_.then([&] {
    EXPECT_EQ(screen_.text_at(10, 54, 58), "123.5");
    EXPECT_EQ(screen_.text_at(9, 54, 58), " 2.55");
  });
  screen_.key(kEscKey);
  RunAdd();
}

TEST_F(MonthlyForm, TenPercentAroundThePreviousValue) {
  AddMonths(1, 300);  // month 300 has an S&P 500 of 400.00
  struct Case {
    const char* typed;
    int64_t stored;
    bool warns;
  } const cases[] = {{"439.99", 43999, false},
                     {"360.01", 36001, false},
                     {"440.01", 44001, true},
                     {"359.99", 35999, true},
                     {"0", 40000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int bells = screen_.bells();
    screen_.type(c.typed).key(kEnterKey);
    if (c.warns) {
      screen_.then([&] {
        EXPECT_EQ(screen_.text_at(20, 16, 65),
                  platform::center_text("Out of range of Previous month by 10%. You may", 50));
        EXPECT_EQ(screen_.text_at(21, 16, 65),
                  platform::center_text("wish to change this value. Hit a key to continue.", 50));
        EXPECT_EQ(screen_.bells() - bells, 2);
      });
      screen_.key('x');  // the key only ends the warning
    }
    screen_.then([&] {
      EXPECT_EQ(Dra.S_P500.scaled(), c.stored);
      EXPECT_EQ(screen_.text_at(20, 16, 65), std::string(50, ' '));
      if (!c.warns) {
        EXPECT_EQ(screen_.bells(), bells);
      }
    });
    screen_.key(kEscKey);
    RunAdd();
    EXPECT_EQ(DravData.records_file(), 300);
  }
}

TEST_F(MonthlyForm, APasteStopsAtTheOutOfRangeWarningAndNeverAnswersIt) {
  AddMonths(1, 312);
  ReadMonth(312);
  test::Put(Dra.S_P500, 745000);
  test::Put(Dra.TBILL, 366);
  ASSERT_EQ(DravData.put(), 0);
  const MonthlyRecord lagged = Stored(311);

  // The T-bill rate of 534 warns; the rest of the paste was typed before
  // the warning appeared: it neither answers it nor reaches the fields.
  screen_.paste("7500\t0\t534\tx0\t0\t0\t0\t0\t0\t\r");
  screen_.then(
      [&] { EXPECT_NE(screen_.snapshot().find("Hit a key to continue."), std::string::npos); });
  screen_.key('y');  // the user's answer
  screen_.then([&] {
    EXPECT_EQ(Dra.TBILL.scaled(), 53400);  // shown for the user to change
    EXPECT_EQ(Dra.TBOND.scaled(), 0);      // the focus is there, nothing typed
    EXPECT_EQ(Stored(313).TBILL.scaled(), 0);
  });
  screen_.key(kEscKey);
  RunAdd();

  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(DravData.records_file(), 312);
  EXPECT_EQ(Stored(311).CPI.scaled(), lagged.CPI.scaled());
  EXPECT_EQ(Stored(311).UNEMP.scaled(), lagged.UNEMP.scaled());
}

// Bad typing, pasted into the S&P 500 entry (seven digits, n_8.2) or the
// prime rate entry (five digits, n6.2), each followed by Tab, a good value
// for the next entry and Tab. A value is normalised, or refused with a beep:
// then the rest of the paste is dropped, nothing is stored, and the entry
// shows what it took until the user goes on.
TEST_F(MonthlyForm, BadTypingIsRefusedOrNormalisedNeverStoredCut) {
  AddMonths(1, 312);
  ReadMonth(312);
  test::Put(Dra.S_P500, 745000);  // the previous values: 7450.00 and 6.06
  ASSERT_EQ(DravData.put(), 0);
  enum Entry { kSp500, kPrime };
  struct Case {
    const char* typed;
    Entry entry;
    const char* shown;  // the entry's text after the paste
    int64_t stored;     // its value (0: none stored)
    bool refused;       // one beep, and the next entry got nothing
  } const cases[] = {
      {"", kPrime, "  6.06", 606, false},  // nothing typed: the previous value
      {".", kPrime, "  6.06", 606, false},
      {"-", kPrime, "      ", 0, true},
      {"1e309", kPrime, "1     ", 0, true},
      {"7.45e3", kSp500, "7.45    ", 0, true},
      {" 7 450 ", kSp500, " 7      ", 0, true},
      {"99999.999", kPrime, "999   ", 0, true},
      {"99999.999", kSp500, "99999.99", 0, true},
      {"6.066", kPrime, "6.06  ", 0, true},
      {"7,450", kSp500, " 7450.00", 745000, false},
      {"7,45", kSp500, "7,45    ", 0, true},                 // a decimal comma
      {"6,06", kPrime, "6     ", 0, true},                   // no thousands in three digits
      {"6\xc2\xbd", kPrime, "6     ", 0, true},              // "6½"
      {"\xef\xbc\x96.06", kPrime, "      ", 0, true},        // a full-width 6
      {"6\x01.06", kPrime, "6     ", 0, true},               // Ctrl+A
      {"6\x1c.06", kPrime, "6     ", 0, true},               // a control byte
      {"7450\x1b[200~", kSp500, " 7450.00", 745000, false},  // an unknown sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int bells = screen_.bells();
    const int row = c.entry == kSp500 ? 5 : 6;
    const int column = c.entry == kSp500 ? 33 : 35;
    const std::string next_value = c.entry == kSp500 ? "6.1" : "3.2";
    screen_.paste(std::string(c.entry == kPrime ? "7450\t" : "") + c.typed + "\t" + next_value +
                  "\t");
    screen_.then([&] {
      EXPECT_EQ(screen_.text_at(row, column, 40), c.shown);
      const bool sp500 = c.entry == kSp500;
      EXPECT_EQ(sp500 ? Dra.S_P500.scaled() : Dra.PRIME.scaled(), c.stored);
      const int64_t next = sp500 ? Dra.PRIME.scaled() : Dra.TBILL.scaled();
      EXPECT_EQ(next, c.refused ? 0 : sp500 ? 610 : 320);
      EXPECT_EQ(screen_.bells() - bells, c.refused ? 1 : 0);
      EXPECT_EQ(Stored(313).S_P500.scaled(), 0);  // nothing written yet
    });
    screen_.key(kEscKey);
    RunAdd();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_EQ(DravData.records_file(), 312);
  }
}

TEST_F(MonthlyForm, APasteOfRandomCharactersStoresNothing) {
  AddMonths(1, 312);
  const MonthlyRecord lagged = Stored(311);
  std::mt19937 random(18);
  const std::string alphabet = [] {
    std::string a = "\t\r0123456789.0123456789.";
    for (char c = ' '; c <= '~'; ++c) a.push_back(c);
    return a;
  }();
  for (int paste = 0; paste < 10; ++paste) {
    std::string text;
    for (int i = 0; i < 500; ++i) text.push_back(alphabet[random() % alphabet.size()]);
    SCOPED_TRACE(testing::PrintToString(text));
    // It stops at its first refused key or warning, and nothing is written;
    // the program then ends the form as after a termination, whatever it
    // shows (a screen of its own: the interrupt stays with it).
    platform::VirtualScreen screen;
    platform::ScreenSession session(screen);
    screen.paste(text)
        .then([&] {
          EXPECT_EQ(DravData.records_file(), 313);
          const MonthlyRecord added = Stored(313);
          EXPECT_EQ(added.NUMBER, 313);
          EXPECT_EQ(added.S_P500.scaled() + added.PRIME.scaled() + added.TBILL.scaled(), 0);
        })
        .interrupt();
    RunAdd();
    EXPECT_TRUE(screen.script_done());
    ASSERT_EQ(DravData.records_file(), 312);
    EXPECT_EQ(Stored(311).CPI.scaled(), lagged.CPI.scaled());
    EXPECT_EQ(Stored(311).UNEMP.scaled(), lagged.UNEMP.scaled());
  }
}

TEST_F(MonthlyForm, ChangedMonthKeepsItsOwnCpiAndFillsXMinusTwo) {
  AddMonths(1, 290);  // the form as shown: golden screen monthly_form_change
  // Through the market values unchanged, then the CPI of month 288.
  TypeEntries({"", "", "", "", "", "", "", "338.5"});
  screen_.key(platform::alt_key('O'));
  RunChange(290);

  EXPECT_EQ(Stored(290).CPI.scaled(), 0);  // the newest month's CPI stays 0
  EXPECT_EQ(Stored(288).CPI.scaled(), 33850);
  EXPECT_EQ(Stored(288).UNEMP.scaled(), 300 + 288);
  EXPECT_EQ(screen_.bells(), 0);
}

TEST_F(MonthlyForm, ChangingAnOlderMonthWritesBackItsOwnCpi) {
  AddMonths(1, 300);
  screen_.key(platform::alt_key('O'));
  RunChange(250);
  EXPECT_EQ(Stored(250).CPI.scaled(), 5000 + 100 * 250);
  EXPECT_EQ(Stored(250).UNEMP.scaled(), 300 + 250);
  EXPECT_EQ(Stored(248).CPI.scaled(), 5000 + 100 * 248);
}

TEST_F(MonthlyForm, FailedCompletionIsReportedAndLeavesOnlyCancel) {
  AddMonths(1, 312);
  TypeEntries({"420", "6.1", "3.2", "6.4", "2.8", "12.5", "515", "361.5", "6.2"});
  // From here on the file cannot be written: its journal cannot be made.
  screen_.then([] { std::filesystem::create_directory("DRAVDATA.DAT-journal"); });
  screen_.key(platform::alt_key('O'));
  screen_.then([&] {
    const std::string shown = screen_.snapshot();
    EXPECT_NE(shown.find("Error attempting to CHANGE Record"), std::string::npos);
    EXPECT_NE(shown.find("The file: DRAVDATA could not be updated"), std::string::npos);
  });
  screen_.key(kEnterKey);  // acknowledges the warning
  screen_.then([] { std::filesystem::remove("DRAVDATA.DAT-journal"); });
  screen_.key(platform::alt_key('O'));  // Ok is disabled now: nothing happens
  screen_.key(kEnterKey);               // on Cancel, the only field left
  RunAdd();

  ASSERT_TRUE(screen_.script_done());
  EXPECT_EQ(DravData.records_file(), 312);  // Cancel discarded the new month
  EXPECT_EQ(Stored(311).CPI.scaled(), 0);
}

// Nothing that keeps the two writes from being stored is passed over in
// silence: a constraint of the file that no key explains gets the warning.
TEST_F(MonthlyForm, RefusedWriteOfXMinusTwoIsReportedAndNothingIsStored) {
  AddMonths(1, 312);
  ASSERT_EQ(DravData.close(), 0);
  ASSERT_TRUE(drav_test::RunSql("DRAVDATA.DAT",
                                "CREATE TRIGGER refuse BEFORE UPDATE ON records WHEN old.k0 = 311 "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  ASSERT_EQ(DravData.open(), 0);
  TypeEntries({"420", "6.1", "3.2", "6.4", "2.8", "12.5", "515", "361.5", "6.2"});
  std::string shown;
  screen_.key(platform::alt_key('O')).then([&] { shown = screen_.snapshot(); });
  screen_.key(kEnterKey);  // acknowledges the warning
  screen_.key(kEnterKey);  // on Cancel, the only field left
  RunAdd();

  ASSERT_TRUE(screen_.script_done());
  EXPECT_NE(shown.find("Error attempting to CHANGE Record"), std::string::npos) << shown;
  EXPECT_NE(shown.find("The file: DRAVDATA could not be updated"), std::string::npos);
  EXPECT_NE(shown.find("Code:36: Invalid Data File"), std::string::npos);
  EXPECT_EQ(DravData.records_file(), 312);
  EXPECT_EQ(Stored(311).CPI.scaled(), 0);
}

TEST_F(MonthlyForm, EmptyFileStartsWithJanuary1965) {
  screen_.then([&] {
    EXPECT_EQ(screen_.text_at(4, 24, 42), "   1      Jan  1965");
    EXPECT_EQ(screen_.text_at(5, 52, 58), "   0.00");
  });
  // Without a month before, every value warns; a key ends each warning.
  for (const char* v : {"84.5", "4.5", "3.9", "4.2", "2.9", "17.3", "35.2"}) {
    screen_.type(v).key(kEnterKey).pause().key('x');
  }
  screen_.key(platform::alt_key('O'));
  RunAdd();

  ASSERT_EQ(DravData.records_file(), 1);
  const MonthlyRecord first = Stored(1);
  EXPECT_EQ(first.YEAR, 1965);
  EXPECT_EQ(first.MON.view(), "Jan");
  EXPECT_EQ(first.S_P500.scaled(), 8450);
  EXPECT_EQ(first.GOLD.scaled(), 3520);
  EXPECT_EQ(first.CPI.scaled(), 0);
  EXPECT_EQ(screen_.bells(), 14);
}

TEST_F(MonthlyForm, OkWithAZeroMarketValueNamesItAndKeepsTheMonth) {
  AddMonths(1, 312);
  // Alt+O completes the prime rate field it leaves (0: the previous value);
  // the T-bill rate was never reached.
  TypeEntries({"420"});
  screen_.key(platform::alt_key('O'));
  screen_.then([&] {
    EXPECT_NE(screen_.snapshot().find("90 Day Treasury Bill Rate is 0."), std::string::npos);
    EXPECT_EQ(DravData.records_file(), 313);  // the new month is still there
  });
  screen_.key(kEnterKey);  // acknowledges the warning
  // The focus is on the T-bill rate: what is typed goes there.
  screen_.type("3.2").key(kEnterKey).then([&] {
    EXPECT_EQ(Dra.PRIME.scaled(), 606);
    EXPECT_EQ(Dra.TBILL.scaled(), 320);
  });
  screen_.key(kEscKey);
  RunAdd();
  EXPECT_EQ(DravData.records_file(), 312);  // Cancel discards it
}

TEST_F(MonthlyForm, StoredMonthWithZeroPeOpensForCorrection) {
  AddMonths(1, 300);
  ReadMonth(212);
  Dra.SPPEM.clear();
  ASSERT_EQ(DravData.put(), 0);

  screen_.then([&] { EXPECT_EQ(screen_.text_at(4, 24, 27), " 212"); });
  TypeEntries({"", "", "", "", "", "12.3"});
  screen_.key(platform::alt_key('O'));
  RunChange(212);

  EXPECT_EQ(DravData.records_file(), 300);
  EXPECT_EQ(Stored(212).SPPEM.scaled(), 1230);
}

TEST_F(MonthlyForm, LeftoverOfAnInterruptedNewMonthIsRemovedAtStart) {
  AddMonths(1, 312);
  DravData.clear();
  Dra.NUMBER = 313;
  Dra.RNUMBER = -313;
  ASSERT_EQ(DravData.add(), 0);

  screen_.then([&] {
    EXPECT_EQ(DravData.records_file(), 312);
    EXPECT_EQ(screen_.text_at(4, 24, 27), " 100");  // the month asked for
    EXPECT_EQ(screen_.bells(), 1);
  });
  screen_.key(kEscKey);
  RunChange(100);
  EXPECT_EQ(DravData.records_file(), 312);
  EXPECT_EQ(Stored(313).NUMBER, 0);
}

TEST_F(MonthlyForm, InterruptDiscardsTheNewMonth) {
  AddMonths(1, 312);
  TypeEntries({"420"});
  screen_.interrupt();
  RunAdd();
  EXPECT_EQ(DravData.records_file(), 312);
  EXPECT_EQ(Stored(313).NUMBER, 0);
}

TEST_F(MonthlyForm, ValueTooWideForItsFieldIsRefusedWhileTyping) {
  AddMonths(1, 312);
  // The S&P 500 entry holds the field's five whole digits: the sixth is
  // refused, nothing is cut.
  screen_.type("123456").pause().key(kEnterKey).pause().key('x');
  screen_.then([&] { EXPECT_EQ(Dra.S_P500.scaled(), 1234500); });
  screen_.key(kEscKey);
  RunAdd();
}

}  // namespace
}  // namespace drav
