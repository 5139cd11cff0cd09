// The leftover of an interrupted new month: its shape, its removal by the
// monthly form's start, and its removal at the first open of DRAVDATA.
#include <gtest/gtest.h>

#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/leftover_month.h"
#include "frame/records.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/damaged_file.h"
#include "support/decimal_put.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

TEST(LeftoverMonth, OnlyAPrimedNewMonthHasTheShape) {
  struct Case {
    const char* what;
    void (*change)(MonthlyRecord&);
    bool leftover;
  } const cases[] = {
      {"as primed", [](MonthlyRecord&) {}, true},
      {"with its year", [](MonthlyRecord& m) { m.YEAR = 1991; }, false},
      {"with its name", [](MonthlyRecord& m) { m.MON.assign_cut("Jan"); }, false},
      {"reverse number not its own", [](MonthlyRecord& m) { m.RNUMBER = 0; }, false},
      {"unnumbered", [](MonthlyRecord& m) { m.NUMBER = m.RNUMBER = 0; }, false},
      {"a lagged value", [](MonthlyRecord& m) { drav_test::Put(m.UNEMP, 1); }, false},
      {"a market value", [](MonthlyRecord& m) { drav_test::Put(m.GOLD, 1); }, false},
  };
  for (const Case& c : cases) {
    MonthlyRecord month{};
    month.MON.clear();
    month.NUMBER = 313;
    month.RNUMBER = -313;
    c.change(month);
    EXPECT_EQ(IsLeftoverMonth(month), c.leftover) << c.what;
  }
}

// Months 1 to 5 in a fresh DRAVDATA, open.
class LeftoverFile : public testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);
    ASSERT_EQ(DravData.open(), 0);
    for (std::int32_t n = 1; n <= 5; ++n) {
      drav_test::SetMonth(Dra, n);
      drav_test::SetFigures(Dra, {});
      ASSERT_EQ(DravData.add(), 0);
    }
  }
  void TearDown() override {
    (void)DravData.close();  // the next test makes its own file
    ClearKeyedRecordBuffers();
  }

  void AddLeftover(std::int32_t number) {
    DravData.clear();
    Dra.NUMBER = number;
    Dra.RNUMBER = -number;
    ASSERT_EQ(DravData.add(), 0);
  }
  void ReadMonth(std::int32_t number) {
    DravData.clear();
    Dra.NUMBER = number;
    ASSERT_EQ(DravData.get_key(DraKNumber), 0) << number;
  }

  drav_test::TempFolder folder{true};
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
};

TEST_F(LeftoverFile, FormStartRemovesOnlyTheNewestMonthAndKeepsTheCurrentOne) {
  ReadMonth(3);
  const std::int32_t current = DravData.pointer_file();

  // A stored month with a zero market value is no leftover.
  ReadMonth(5);
  Dra.SPPEM.clear();
  ASSERT_EQ(DravData.put(), 0);
  ReadMonth(3);
  EXPECT_EQ(RemoveLeftoverMonth(DravData, Dra), 0);
  EXPECT_EQ(DravData.records_file(), 5);

  // A primed month left behind by an interrupted form is.
  AddLeftover(6);
  ReadMonth(3);
  EXPECT_EQ(RemoveLeftoverMonth(DravData, Dra), 6);
  EXPECT_EQ(DravData.records_file(), 5);
  EXPECT_EQ(DravData.pointer_file(), current);
  EXPECT_EQ(Dra.NUMBER, 3);
}

TEST_F(LeftoverFile, FirstOpenRemovesItBeforeAnythingReadsItAndLaterOpensChangeNothing) {
  AddLeftover(6);
  ASSERT_EQ(DravData.close(), 0);
  Dra.NUMBER = 4;  // what the buffer carries stays

  OpenFileChecked(DravData);
  ASSERT_TRUE(DravData.is_open());
  EXPECT_EQ(DravData.records_file(), 5);
  EXPECT_EQ(DravData.pointer_file(), 0);  // no current record
  EXPECT_EQ(Dra.NUMBER, 4);
  EXPECT_EQ(platform::error_code(), 0);
  EXPECT_EQ(screen.presents(), 0);  // nothing was shown

  // A leftover made in this run is the form's to remove.
  AddLeftover(6);
  OpenFileChecked(DravData);
  EXPECT_EQ(DravData.records_file(), 6);
}

TEST_F(LeftoverFile, FirstOpenKeepsAZeroMonthThatIsNotTheNewest) {
  AddLeftover(6);
  drav_test::SetMonth(Dra, 7);
  drav_test::SetFigures(Dra, {});
  ASSERT_EQ(DravData.add(), 0);
  ASSERT_EQ(DravData.close(), 0);

  OpenFileChecked(DravData);
  EXPECT_EQ(DravData.records_file(), 7);
}

TEST_F(LeftoverFile, FailedRemovalStopsTheProgramAndLeavesTheFileAsItWas) {
  AddLeftover(6);
  ASSERT_EQ(DravData.close(), 0);
  // The file refuses every deletion.
  ASSERT_TRUE(drav_test::RunSql("DRAVDATA.DAT",
                                "CREATE TRIGGER refuse BEFORE DELETE ON records "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_EXIT(
      {
        screen.then([this] { std::fprintf(stderr, "%s\n", screen.snapshot().c_str()); })
            .key(platform::kEnterKey);
        OpenFileChecked(DravData);
      },
      testing::ExitedWithCode(kExitFileNotOpened),
      "Cause: DRAVDATA.DAT File could not be opened.*\n.*File : DRAVDATA.DAT.*\n.*Error: 36 - "
      "Invalid Data File");
  EXPECT_EQ(drav_test::SqlIntegers("DRAVDATA.DAT", "SELECT count(*) FROM records"),
            std::vector<std::int64_t>{6});
}

}  // namespace
}  // namespace drav
