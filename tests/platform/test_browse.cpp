// The browse engine over a small keyed file, on the virtual screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/browse.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using drav_test::fill_sample;
using drav_test::kSampleNumberKey;
using drav_test::kSampleReverseKey;

// The first argument of each field is the number that completed_field_number() reports: 1 the
// list, 2 Add, 3 Exit. The window starts at row 1, column 1, so field positions are also screen
// positions: the list takes rows 2 to 4, and a page is three rows. Moving or resizing it means
// changing rows() and the click positions too.
WindowTemplate list_template(MemoryQueue& rows) {
  WindowTemplate t;
  t.rows = 8;
  t.columns = 30;
  t.row = 1;
  t.column = 1;
  t.fields = {list_field(1, 2, 2, 3, 20, rows), button_field(2, 7, 2, " &Add "),
              button_field(3, 7, 10, " E&xit ", kEscKey)};
  return t;
}

class BrowseTest : public testing::Test {
 protected:
  BrowseTest()
      : session_(vs_),
        declaration_(drav_test::sample_declaration()),
        file_(declaration_, record_),
        window_(list_template(queue_)) {
    EXPECT_EQ(file_.create(), 0);
    EXPECT_EQ(file_.open(), 0);
  }

  // Each number overwrites record_, so the buffer holds the last one added. ASSERT_EQ ends only
  // this helper, and the calling test goes on after a failed add.
  void add(std::initializer_list<int> numbers) {
    for (int n : numbers) {
      fill_sample(record_, n);
      ASSERT_EQ(file_.add(), 0);
    }
  }

  // Run it after any heading lines are in the queue and before run(), which hands key_ to every
  // step.
  void start(KeyIndex key = kSampleNumberKey) {
    key_ = key;
    window_.open();
    browse_.begin(window_);
  }

  // Steps until the engine reports 2 or 3, answering 1, 4, 5 and 6.
  int run() {
    // Each pass is one exchange: step() names what it needs, the case supplies it, and the next
    // step() goes on from there. Scripted keys have to be queued on vs_ beforehand, because
    // nothing else ends a wait for input.
    for (;;) {
      const int event = browse_.step(file_, queue_, key_);
      switch (event) {
        // The row text is built from record_, so this relies on the wanted record being in the
        // file's buffer at this event.
        case kBrowseRowWanted: browse_.row_line = "R" + std::to_string(record_.NUMBER); break;
        case kBrowseRecordRead:
          ++records_read_;
          // An unset refuse_ keeps every record; calling an empty std::function would throw. The
          // count above includes refused records.
          if (refuse_ && refuse_(record_.NUMBER)) browse_.refuse();
          break;
        case kBrowseSetKey:
        case kBrowseSetKeyAgain: EXPECT_EQ(file_.set_key(key_), 0); break;
        default: return event;
      }
    }
  }

  // The rows the list shows, trimmed.
  std::vector<std::string> rows() {
    // Presenting first makes the comparison see what has been drawn so far, since rows() is mostly
    // called in the middle of run().
    present_screen();
    std::vector<std::string> out;
    for (int r = 2; r <= 4; ++r) {
      std::string s = vs_.text_at(r, 2, 21);
      while (!s.empty() && s.back() == ' ') s.pop_back();
      out.push_back(s);
    }
    return out;
  }
  using Rows = std::vector<std::string>;

  // Members are built in this order and destroyed in reverse. The folder therefore outlives the
  // file, and the screen, declaration, record and queue exist before the session, file and window
  // that receive them.
  drav_test::TempFolder folder_{true};
  VirtualScreen vs_;
  ScreenSession session_;
  RecordDeclaration declaration_;
  drav_test::SampleRecord record_{};
  KeyedFile file_;
  MemoryQueue queue_{20};
  Window window_;
  BrowseEngine browse_;
  KeyIndex key_ = kSampleNumberKey;
  std::function<bool(int)> refuse_;
  int records_read_ = 0;
};

TEST_F(BrowseTest, FillsInKeyOrderAndKeepsTheHighlightedRecordCurrent) {
  add({4, 1, 5, 2, 3});
  start();
  // The callback runs inside run(), when the script reaches it, so it sees the first page before
  // Down is handled.
  vs_.then([&] { EXPECT_EQ(rows(), (Rows{"R1", "R2", "R3"})); }).keys({kDownKey, kEnterKey});
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(completed_field_number(), 1);
  EXPECT_EQ(last_key_code(), kEnterKey);
  EXPECT_EQ(record_.NUMBER, 2);  // the highlighted record, in the buffer
  // Number 2 was the fourth record added, so its position in the file is 4 although it is second
  // in key order.
  EXPECT_EQ(file_.pointer_file(), 4);
  EXPECT_EQ(records_read_, 3);  // one page only
}

TEST_F(BrowseTest, TheReverseKeyListsNewestFirst) {
  add({1, 2, 3, 4, 5});
  start(kSampleReverseKey);
  // Esc completes Exit without moving the highlight, so the first row, R5, is still the current
  // record.
  vs_.then([&] { EXPECT_EQ(rows(), (Rows{"R5", "R4", "R3"})); }).key(kEscKey);
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(completed_field_number(), 3);  // Exit, whose key is Esc
  EXPECT_EQ(record_.NUMBER, 5);
}

TEST_F(BrowseTest, ScrollsAndPagesThroughTheFile) {
  add({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  start();
  // The first two Downs move the highlight to the third row; the third scrolls the list by one
  // record.
  vs_.keys({kUpKey, kDownKey, kDownKey, kDownKey})  // Up at the top stays
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"R2", "R3", "R4"}));
      })
      .key(kPgDnKey)
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"R5", "R6", "R7"}));
      })
      .key(kCtrlPgDnKey)
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"R8", "R9", "R10"}));
      })
      .key(kPgDnKey)  // at the end: stays on the last page, last row
      .key(kEnterKey);
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(record_.NUMBER, 10);
  // The second run() continues from the last page: the browse keeps its place after handing
  // control back.
  vs_.key(kPgUpKey)
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"R5", "R6", "R7"}));
      })
      .key(kCtrlPgUpKey)
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"R1", "R2", "R3"}));
      })
      .keys({kDownKey, kUpKey, kEnterKey});
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(record_.NUMBER, 1);
}

TEST_F(BrowseTest, RecordsRefusedAtEvent4AreLeftOut) {
  add({1, 2, 3, 4, 5, 6, 7, 8});
  refuse_ = [](int n) { return n <= 5; };
  start();
  vs_.then([&] {
       EXPECT_EQ(rows(), (Rows{"R6", "R7", "R8"}));
     })
      .keys({kCtrlPgUpKey, kUpKey, kEnterKey});
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(record_.NUMBER, 6);
  // Leaving the file without a current record refuses too.
  refuse_ = [&](int) {
    EXPECT_EQ(file_.get_number(0), 35);
    return false;
  };
  EXPECT_EQ(run(), kBrowseEmpty);
}

TEST_F(BrowseTest, AnEmptyFileIsReportedThenTheListWaitsForTheUser) {
  start();
  EXPECT_EQ(run(), kBrowseEmpty);
  EXPECT_EQ(rows(), (Rows{"", "", ""}));
  // Alt-A is the hot key marked by & in " &Add ". That run() waits for it instead of reporting the
  // empty file a second time.
  vs_.key(alt_key('A'));
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(completed_field_number(), 2);
  // After the caller's action the page is read again: still empty.
  EXPECT_EQ(run(), kBrowseEmpty);
}

TEST_F(BrowseTest, AFirstRecordAddedAfterAnEmptyReportShowsAtOnce) {
  start();
  ASSERT_EQ(run(), kBrowseEmpty);
  // The caller's form adds the first record and leaves it current.
  fill_sample(record_, 4);
  ASSERT_EQ(file_.add(), 0);
  vs_.then([&] { EXPECT_EQ(rows(), (Rows{"R4", "", ""})); }).key(kEnterKey);
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(completed_field_number(), 1);
  EXPECT_EQ(browse_.page_count(), 1);
  EXPECT_EQ(record_.NUMBER, 4);
}

TEST_F(BrowseTest, RefillsAfterAFormFollowingAnAddedRecord) {
  add({1, 2, 3, 4, 5, 6});
  start();
  vs_.keys({kDownKey, kEnterKey});
  ASSERT_EQ(run(), kBrowseFieldCompleted);
  ASSERT_EQ(record_.NUMBER, 2);
  // The "form" deletes the highlighted record: its neighbour takes its row.
  ASSERT_EQ(file_.delete_record(), 0);
  // The page was R1, R2, R3 with the second row highlighted. R3 moves up into that row and becomes
  // current, and R4 fills the end.
  vs_.then([&] { EXPECT_EQ(rows(), (Rows{"R1", "R3", "R4"})); }).key(kEnterKey);
  ASSERT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(record_.NUMBER, 3);
  // It adds a record beyond the page and leaves it current: shown, highlighted.
  fill_sample(record_, 9);
  ASSERT_EQ(file_.add(), 0);
  // The page is filled backwards from record 9, which takes the last row with 6 and 5 above it.
  vs_.then([&] { EXPECT_EQ(rows(), (Rows{"R5", "R6", "R9"})); }).key(kEnterKey);
  ASSERT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(record_.NUMBER, 9);
}

TEST_F(BrowseTest, ClicksHighlightAndDoubleClicksChoose) {
  add({1, 2, 3});
  start();
  // Screen row 4 is the third list row, hence record 3, and row 3 is the second. Column 1 of row 7
  // lies left of the buttons, so that click completes nothing and the run goes on.
  vs_.click(4, 5).then([&] { EXPECT_EQ(record_.NUMBER, 3); }).click(7, 1).double_click(3, 3);
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(last_key_code(), kMouseDoubleClickKey);
  EXPECT_EQ(record_.NUMBER, 2);
}

TEST_F(BrowseTest, HeadingLinesStayAtTheTopOfTheQueue) {
  add({1, 2, 3, 4});
  ASSERT_EQ(queue_.append("Number"), 0);
  start();
  // The heading uses one of the three rows, leaving two for records, so the second Down already
  // scrolls.
  vs_.then([&] {
       EXPECT_EQ(rows(), (Rows{"Number", "R1", "R2"}));
     })
      .keys({kDownKey, kDownKey})
      .then([&] {
        EXPECT_EQ(rows(), (Rows{"Number", "R2", "R3"}));
      })
      .click(2, 3)         // the heading is no record
      .double_click(2, 3)  // and no choice
      .key(kEnterKey);
  EXPECT_EQ(run(), kBrowseFieldCompleted);
  EXPECT_EQ(last_key_code(), kEnterKey);
  EXPECT_EQ(record_.NUMBER, 3);
  browse_.end();
  EXPECT_EQ(queue_.line(0).substr(0, 6), "Number");
}

}  // namespace
}  // namespace platform
