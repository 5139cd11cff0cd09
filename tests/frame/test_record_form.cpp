// The update form protocol on a small fixture file and form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/record_form.h"
#include "frame/sample_fixture.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "support/damaged_file.h"

namespace {

using drav_test::SampleForm;
using drav_test::SampleFormField;
using drav_test::SampleRecord;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// Drives the sample form with scripted keys, then checks what it showed and what the file holds.
// The last key code, set before Run, picks the mode: Ins adds a record, Enter changes the one in
// the record buffer. When adding, the form stores a numbered record as it opens; Ok rewrites that
// record with the entries, while Esc, Cancel or an interrupt deletes it. Further tests make the
// save or the priming fail and expect a warning with nothing changed in the file.
class RecordFormTest : public drav_test::SampleFileTest {
 protected:
  // The 30 cells of field 1 as shown.
  std::string ActionLineShown() {
    const int row = form.window().screen_row(), column = form.window().screen_column() + 1;
    // Both column bounds are included, so column to column + 29 covers the 30 cells.
    return screen.text_at(row, column, column + 29);
  }
  void Shot() { shots.push_back(screen.snapshot()); }
  // A shot that was never taken counts as not shown, so a missing box fails the expectation
  // instead of reading past the end of shots.
  bool Shown(std::size_t shot, const std::string& text) const {
    return shot < shots.size() && shots[shot].find(text) != std::string::npos;
  }
  void RunForm(platform::KeyCode mode_key) {
    platform::set_last_key_code(mode_key);
    form.Run();
    // Steps left over mean that the form closed earlier than the script expected.
    EXPECT_TRUE(screen.script_done());
  }

  std::vector<std::string> shots;
};

TEST_F(RecordFormTest, NewRecordOnEmptyFileIsNumberedOneAndKeptByOk) {
  std::vector<std::string> action_lines;
  auto read_action_line = [&] { action_lines.push_back(ActionLineShown()); };
  screen.then([&] {
    read_action_line();
    EXPECT_EQ(file.records_file(), 1);  // primed while the form is open
  });
  screen.type("APPLE").key(kEnterKey).then(read_action_line).key(alt_key('O'));
  RunForm(platform::kInsKey);

  // It stays so while the primed record is being changed.
  EXPECT_EQ(action_lines, std::vector<std::string>(2, "     Record will be added     "));
  // Ok stored the primed record with PUT: an ADD would have met its own number.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:APPLE"}));
}

TEST_F(RecordFormTest, NewRecordGetsTheNextNumberAndEscDeletesIt) {
  AddSamples(3);
  screen.then([&] {
    // With records 1 to 3 in the file the next number is 4. Finding it by key while the form is
    // open shows that the record is stored before any entry is made.
    record.NUMBER = 4;
    EXPECT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);
  });
  screen.type("PEAR").key(kEscKey);
  RunForm(platform::kInsKey);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2", "3:R3"}));
}

TEST_F(RecordFormTest, EscInAChangeLeavesTheStoredRecord) {
  AddSamples(3);
  record.NUMBER = 2;
  // Loads record 2 into the shared buffer, which is the record the form then changes.
  ASSERT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);
  std::string action_line;
  // Enter completes the field before Esc is pressed, so an entry the form has already taken must
  // be dropped too, not only text still being typed.
  screen.then([&] { action_line = ActionLineShown(); }).type("CHANGED").key(kEnterKey).key(kEscKey);
  RunForm(kEnterKey);
  EXPECT_EQ(action_line, "    Record will be changed    ");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2", "3:R3"}));
}

TEST_F(RecordFormTest, DuplicateKeysGiveOneWarningEachThenTheFormGoesOn) {
  AddSamples(3);
  record.NUMBER = 2;
  ASSERT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);
  // Field 2 kept, field 3 set to the number of record 1, then Ok.
  screen.key(kEnterKey).type("1").key(kEnterKey).key(alt_key('O'));
  // Number 1 collides on both SAM:NUMBER and SAM:RNUMBER, so a single Ok brings two boxes, one for
  // each key. Each is recorded and then closed with Enter.
  screen.then([&] { Shot(); }).key(kEnterKey).then([&] { Shot(); }).key(kEnterKey);
  screen.then([&] {
    EXPECT_EQ(form.window().selected(), SampleFormField::kName);  // back on the first entry field
  });
  screen.key(kEscKey);
  RunForm(kEnterKey);

  ASSERT_EQ(shots.size(), 2u);
  for (const std::string& shot : shots) {
    EXPECT_NE(shot.find("This record creates a duplicate key entry"), std::string::npos);
    EXPECT_NE(shot.find("The unique key field(s) are listed below:"), std::string::npos);
  }
  EXPECT_TRUE(Shown(0, "[ SAM:NUMBER ]"));
  EXPECT_TRUE(Shown(1, "[ SAM:RNUMBER ]"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2", "3:R3"}));
}

TEST_F(RecordFormTest, FailedSaveLeavesOnlyCancelWhichDeletesThePrimedRecord) {
  AddSamples(2);
  form.on_ok = [&] { EXPECT_EQ(file.get_number(0), 35); };  // no current record: PUT fails with 33
  screen.type("PLUM").key(kEnterKey).key(alt_key('O')).then([&] { Shot(); }).key(kEnterKey);
  screen.then([&] {
    for (int field = 1; field < SampleFormField::kCancel; ++field) {
      EXPECT_FALSE(form.window().enabled(field)) << field;
    }
    EXPECT_EQ(form.window().selected(), SampleFormField::kCancel);
    // The two samples and the primed record, which stays in the file until Cancel deletes it.
    EXPECT_EQ(file.records_file(), 3);
  });
  screen.key(kEnterKey);
  RunForm(platform::kInsKey);

  EXPECT_TRUE(Shown(0, "Error attempting to CHANGE Record"));
  EXPECT_TRUE(Shown(0, "The file: SAMPLE could not be updated"));
  EXPECT_TRUE(Shown(0, "Code:33: Record Not Available"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2"}));
}

TEST_F(RecordFormTest, UniqueConstraintThatNoKeyExplainsIsASaveFailure) {
  AddSamples(2);
  // A unique index on the names, which the form knows nothing of.
  ASSERT_EQ(file.close(), 0);
  // SQL's substr counts from 1, so this index covers the 8 bytes from offset 8 of the record data.
  // The file is closed around the statement, which works on it directly.
  ASSERT_TRUE(
      drav_test::RunSql("SAMPLE.DAT", "CREATE UNIQUE INDEX names ON records(substr(data, 9, 8))"));
  ASSERT_EQ(file.open(), 0);
  record.NUMBER = 2;
  ASSERT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);
  // Naming record 2 "R1" breaks the index on names while both of the form's own keys stay unique.
  // With no key to list, the form reports code 40 as a failed save and leaves only Cancel.
  screen.type("R1").key(kEnterKey).key(alt_key('O')).then([&] { Shot(); }).key(kEnterKey);
  screen.then([&] { EXPECT_EQ(form.window().selected(), SampleFormField::kCancel); });
  screen.key(kEnterKey);
  RunForm(kEnterKey);

  EXPECT_TRUE(Shown(0, "Error attempting to CHANGE Record"));
  EXPECT_TRUE(Shown(0, "Code:40: Creates Duplicate Key"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2"}));
}

TEST_F(RecordFormTest, FailedSearchForTheHighestNumberWarnsAndLeaves) {
  // Closing the file as the form starts makes its search for the highest number fail with 37,
  // before a record can be primed.
  form.on_start = [&] { EXPECT_EQ(file.close(), 0); };
  screen.then([&] { Shot(); }).key(kEnterKey);
  RunForm(platform::kInsKey);
  EXPECT_TRUE(Shown(0, "Unable to READ keyed record"));
  EXPECT_TRUE(Shown(0, "Cannot continue update...."));
  EXPECT_TRUE(Shown(0, "Error: 37 File Not Open"));
  ASSERT_EQ(file.open(), 0);
  EXPECT_EQ(file.records_file(), 0);
}

TEST_F(RecordFormTest, PrimingGivesUpWhenEveryNumberIsTaken) {
  AddSamples(2);
  form.forced_reverse = -1;  // a damaged file: every new record collides
  screen.then([&] { Shot(); }).key(kEnterKey);
  RunForm(platform::kInsKey);
  EXPECT_TRUE(Shown(0, "Cause: Record could not be ADDed"));
  EXPECT_TRUE(Shown(0, "Error: 40 - Creates Duplicate Key"));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2"}));
}

TEST_F(RecordFormTest, InterruptTakesTheCancelPath) {
  AddSamples(1);
  screen.type("FIG").interrupt();
  RunForm(platform::kInsKey);
  // The request stays set after the form has closed, so code further out can still see it.
  EXPECT_TRUE(platform::interrupt_requested());
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1"}));
}

}  // namespace
