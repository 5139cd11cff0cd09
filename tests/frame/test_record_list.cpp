// The record list protocol on the sample file, with the sample form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/record_list.h"
#include "frame/sample_fixture.h"
#include "platform/fixed_string.h"
#include "platform/keys.h"

namespace {

using drav_test::SampleRecord;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// Runs a small record list over the sample file, with the sample form as its update form, and
// checks which record each key, click or button reaches. SampleListSetup gives the list its file,
// key and button numbers; SampleList supplies the row text, the record filter and the call of the
// form. List, form and test share one file and one record buffer, so whatever reads the file also
// moves the record the others see. Scripts are queued before RunList, which expects each step to
// have been used when the list closes.
constexpr int kListRow = 2;  // screen row of the first list row

// Fields of the sample list, by number.
struct SampleListField {
  // Add, Change, Help and Exit are made known to RecordList by number in the setup. Print is not,
  // and its press is handled in OnButton.
  enum Id : int { kList = 1, kAdd, kChange, kPrint, kHelp, kExit };
};

// The list shows `rows`, 5 rows of 20.
platform::WindowTemplate SampleListWindow(platform::MemoryQueue& rows) {
  using F = SampleListField;
  platform::WindowTemplate t;
  t.rows = 10;
  t.columns = 60;
  // With the window at row 1 and column 1, positions in the window equal positions on the screen,
  // so the list field at row 2 begins at kListRow.
  t.row = 1;
  t.column = 1;
  t.fields = {platform::list_field(F::kList, 2, 2, 5, 20, rows),
              platform::button_field(F::kAdd, 8, 2, "&Add"),
              platform::button_field(F::kChange, 8, 10, "&Change"),
              platform::button_field(F::kPrint, 8, 20, "&Print"),
              platform::button_field(F::kHelp, 8, 30, "&Help"),
              platform::button_field(F::kExit, 8, 40, "E&xit", kEscKey)};
  return t;
}

drav::RecordListSetup SampleListSetup(platform::KeyedFile& file) {
  drav::RecordListSetup setup;
  setup.file = &file;
  setup.key = drav_test::kSampleNumberKey;
  // Must agree with the 20 columns of the list field and with the cells that ListRow reads.
  setup.row_width = 20;
  setup.add_button = SampleListField::kAdd;
  setup.change_button = SampleListField::kChange;
  setup.help_button = SampleListField::kHelp;
  setup.exit_button = SampleListField::kExit;
  return setup;
}

class SampleList : public drav::RecordList {
 public:
  SampleList(platform::KeyedFile& file, SampleRecord& record, drav_test::SampleForm& form)
      : RecordList(SampleListSetup(file)), record_(record), form_(form) {}

  bool refuse_all = false;
  int forms_run = 0;
  std::function<void()> before_change;  // runs at Enter on the list, before the change

  using RecordList::window;

 protected:
  platform::WindowTemplate DeclareWindow() override { return SampleListWindow(queue()); }
  std::string FormatRow() override {
    // NAME is a fixed-width field, so its size is passed rather than looking for a terminator, and
    // the padding is trimmed: record 1 gives "1 R1".
    return std::to_string(record_.NUMBER) + " " +
           std::string(platform::trim_right(std::string_view(record_.NAME, sizeof record_.NAME)));
  }
  // Refusing every record gives a list without rows over a file that still has records, which is a
  // different case from an empty file.
  bool AcceptRecord() override { return !refuse_all; }
  void RunForm() override {
    ++forms_run;
    form_.Run();
  }
  void OnListChoice() override {
    // The hook runs while the row is still highlighted but before the record is read again, so a
    // test can alter the file between the two.
    if (before_change) before_change();
    RunChangeForm();
  }
  // Print: walks the whole file, as a printout does.
  void OnButton(int field) override {
    if (field != SampleListField::kPrint) return;
    EXPECT_EQ(file().set_file(), 0);
    // Each next() overwrites the shared record buffer, so the walk leaves the file's last record
    // there, whatever row is highlighted.
    while (!file().eof() && file().next() == 0) {
    }
  }

 private:
  SampleRecord& record_;
  drav_test::SampleForm& form_;
};

class RecordListTest : public drav_test::SampleFileTest {
 protected:
  // Index 0 is the top row; columns 2 to 21 are the list's 20 cells.
  std::string ListRow(int index) const { return screen.text_at(kListRow + index, 2, 21); }
  void RunList() {
    list.Run();
    EXPECT_TRUE(screen.script_done());
  }

  // Members of the base fixture are built before this one, so file, record and form exist when the
  // list takes its references to them.
  SampleList list{file, record, form};
};

TEST_F(RecordListTest, EmptyFileStartsTheFormAndItsCancelClosesTheList) {
  screen.then([&] {
    // No key has been pressed yet: the empty list has opened the form by itself, and the form has
    // already stored its record.
    EXPECT_EQ(file.records_file(), 1);
    record.NUMBER = 1;
    EXPECT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);  // primed as number 1
  });
  // One Esc is enough for both windows. It cancels the form, and the list, still without records,
  // closes with it.
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(list.forms_run, 1);
  EXPECT_EQ(file.records_file(), 0);
}

TEST_F(RecordListTest, EmptyFileFormThatAddsKeepsTheListOpenWithChange) {
  screen.type("FIRST").key(kEnterKey).key(alt_key('O'));
  screen.then([&] {
    EXPECT_TRUE(list.window().enabled(SampleListField::kChange));
    EXPECT_EQ(file.records_file(), 1);
    // "1 FIRST" is 7 characters, and 13 blanks fill the row to its width of 20.
    EXPECT_EQ(ListRow(0), "1 FIRST" + std::string(13, ' '));  // shown at once
  });
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(list.forms_run, 1);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:FIRST"}));
}

TEST_F(RecordListTest, InsAndAddButtonBothAddANewRecord) {
  AddSamples(2);
  screen.then([&] {
    EXPECT_EQ(ListRow(0), "1 R1                ");
    EXPECT_EQ(ListRow(1), "2 R2                ");
  });
  screen.key(platform::kInsKey).type("THIRD").key(kEnterKey).key(alt_key('O'));
  screen.key(alt_key('A')).type("FOURTH").key(kEnterKey).key(alt_key('O'));
  screen.then([&] { EXPECT_EQ(ListRow(3), "4 FOURTH            "); });
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(list.forms_run, 2);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2", "3:THIRD", "4:FOURTH"}));
}

TEST_F(RecordListTest, EnterDoubleClickAndChangeButtonChangeTheHighlightedRecord) {
  AddSamples(3);
  screen.key(platform::kDownKey).key(kEnterKey).type("TWO").key(kEnterKey).key(alt_key('O'));
  screen.double_click(kListRow + 2, 3).type("THREE").key(kEnterKey).key(alt_key('O'));
  // The double click has left the highlight on the third row, so two Ups bring it to record 1.
  screen.key(platform::kUpKey)
      .key(platform::kUpKey)
      .key(alt_key('C'))
      .type("ONE")
      .key(kEnterKey)
      .key(alt_key('O'));
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(list.forms_run, 3);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:ONE", "2:TWO", "3:THREE"}));
}

TEST_F(RecordListTest, ChangeAfterPrintEditsTheHighlightedRecordNotTheLastOnePrinted) {
  AddSamples(3);
  // Print leaves record 3 in the buffer while the highlight stays on record 1. The change has to
  // read the highlighted record again, or FIXED would land in record 3.
  screen.key(alt_key('P')).key(alt_key('C')).type("FIXED").key(kEnterKey).key(alt_key('O'));
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:FIXED", "2:R2", "3:R3"}));
}

TEST_F(RecordListTest, HighlightedRecordThatCannotBeReadAgainIsReportedAndNotChanged) {
  AddSamples(3);
  list.before_change = [&] {  // the highlighted record, the last in key order, goes
    record.NUMBER = 3;
    ASSERT_EQ(file.get_key(drav_test::kSampleNumberKey), 0);
    ASSERT_EQ(file.delete_record(), 0);
  };
  std::string box;
  // End highlights record 3. Its row is still on the screen when Enter is handled, but the hook
  // has deleted the record, so reading it again gives 33 and no form opens.
  screen.key(platform::kEndKey).key(kEnterKey).then([&] { box = screen.snapshot(); });
  screen.key(kEnterKey).key(kEscKey);
  RunList();
  EXPECT_NE(box.find("Cause: Could not READ Record"), std::string::npos) << box;
  EXPECT_NE(box.find("Error: 33 - Record Not Available"), std::string::npos) << box;
  EXPECT_EQ(list.forms_run, 0);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1", "2:R2"}));
}

TEST_F(RecordListTest, NoAcceptedRecordWithRecordsInTheFileOnlyMovesToAdd) {
  AddSamples(2);
  list.refuse_all = true;
  screen.then([&] {
    // Without a row there is nothing to change, so Change is off and the selection goes to Add.
    // Unlike with an empty file, the form is not started.
    EXPECT_FALSE(list.window().enabled(SampleListField::kChange));
    EXPECT_EQ(list.window().selected(), SampleListField::kAdd);
  });
  screen.key(kEscKey);
  RunList();
  EXPECT_EQ(list.forms_run, 0);
}

TEST_F(RecordListTest, InterruptInTheFormCancelsItAndLeavesTheList) {
  AddSamples(1);
  // No Esc follows the interrupt: it has to end the form, which deletes its primed record, and
  // then the list as well.
  screen.key(platform::kInsKey).type("GONE").interrupt();
  RunList();
  EXPECT_EQ(list.forms_run, 1);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"1:R1"}));
}

}  // namespace
