// The saying form's own cases: blank lines, the warnings of a failed save,
// the end of the numbers, a change left by Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maintenance/saying_form.h"
#include "platform/keys.h"
#include "sayings_fixture.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

class SayingForm : public test::SayingsFile {
 protected:
  void RunAdd() {
    platform::set_last_key_code(platform::kInsKey);
    UpdateSaying();
    EXPECT_TRUE(screen_.script_done());
  }
  // The form on saying `number`, current as the list leaves it.
  void RunChange(int number) {
    Sayings.clear();
    Say.NUMBER = static_cast<std::int16_t>(number);
    ASSERT_EQ(Sayings.get_key(SayKNumber), 0);
    platform::set_last_key_code(kEnterKey);
    UpdateSaying();
    EXPECT_TRUE(screen_.script_done());
  }
};

TEST_F(SayingForm, ASayingWithThreeBlankLinesCanBeStored) {
  AddSayings(1, 3);
  screen_.key(kEnterKey);  // Ok at once
  RunAdd();
  EXPECT_EQ(Stored().back(), "4:||");
}

TEST_F(SayingForm, EscInAChangeWritesNothing) {
  AddSayings(1, 3);
  screen_.type("Not kept").key(platform::kDownKey).type("Nor this").key(kEscKey);
  RunChange(2);
  EXPECT_EQ(Stored()[1], Added(2));
}

TEST_F(SayingForm, AFailedSaveLeavesOnlyCancelWhichRemovesTheNewSaying) {
  AddSayings(1, 3);
  screen_.type("Never stored");
  // From here on the file cannot be written: its journal cannot be made.
  screen_.then([] { std::filesystem::create_directory("SAYINGS.DAT-journal"); });
  screen_.key(kEnterKey).then([&] {
    EXPECT_TRUE(Showing("Error attempting to CHANGE Record"));
    EXPECT_TRUE(Showing("The file: sayings could not be updated"));
    EXPECT_TRUE(Showing("Code:"));
  });
  screen_.key(kEnterKey);  // acknowledges the warning
  screen_.then([] { std::filesystem::remove("SAYINGS.DAT-journal"); });
  screen_.key(alt_key('O'));  // Ok is disabled now: nothing happens
  screen_.key(kEnterKey);     // on Cancel, the only field left
  RunAdd();
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SayingForm, APasteLongerThanTheLineStopsAtItsEndAndIsNotStoredCut) {
  AddSayings(1, 3);
  std::string paste;
  while (paste.size() < 500) paste += "All that glitters is not gold; ";
  paste.resize(500);
  // The 63rd character is refused: the rest of the paste, its Tab and Enter
  // included, is dropped, and the line shows the 62 it took.
  screen_.paste(paste + "\tsecond\r").then([&] {
    EXPECT_TRUE(Showing(paste.substr(0, 62)));
    EXPECT_EQ(screen_.bells(), 1);
    EXPECT_EQ(Stored().back(), "4:||");  // the new saying, as yet blank
  });
  screen_.key(kEscKey);
  RunAdd();
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SayingForm, ADuplicateNumberIsNamedAsSayNumber) {
  AddSayings(1, 3);
  // A damaged record buffer: saying 2 carries the number of saying 1.
  screen_.then([] { Say.NUMBER = 1; }).key(kEnterKey).then([&] {
    EXPECT_TRUE(Showing("This record creates a duplicate key entry"));
    EXPECT_TRUE(Showing("[ say:number ]"));
  });
  screen_.key(kEnterKey).key(kEscKey);  // the warning, the form
  RunChange(2);
  EXPECT_EQ(Stored()[0], Added(1));
}

TEST_F(SayingForm, NoSayingIsAddedAfterNumber32767) {
  AddSayings(32767, 32767);
  screen_.then([&] { EXPECT_TRUE(Showing("Cause: Record could not be ADDed")); }).key(kEnterKey);
  RunAdd();
  EXPECT_EQ(Stored(), std::vector<std::string>{Added(32767)});
}

}  // namespace
}  // namespace drav
