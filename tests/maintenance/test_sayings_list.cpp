// The famous sayings list and its form on the virtual screen over fixture
// files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "maintenance/sayings_list.h"
#include "maintenance/sayings_windows.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "sayings_fixture.h"
#include "support/file_text.h"
#include "support/report_file_notice.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

class SayingsList : public test::SayingsFile {
 protected:
  // Row `index` of the list (0: the heading), its 68 cells.
  std::string ListRow(int index) const { return screen_.text_at(4 + index, 10, 77); }
  std::string ListRowStart(int index, std::size_t length) const {
    return ListRow(index).substr(0, length);
  }
  void RunList() {
    BrowseSayings();
    EXPECT_TRUE(screen_.script_done());
  }
};

TEST_F(SayingsList, TheHeadingComesFirstAndIsNoSaying) {
  AddSayings(1, 3);
  screen_.then([&] {
    EXPECT_EQ(ListRow(0), std::string(kSayingsHeading) + std::string(34, ' '));
    EXPECT_EQ(ListRowStart(1, 13), "  1 Saying 1 ");
    EXPECT_EQ(ListRowStart(3, 13), "  3 Saying 3 ");
  });
  // A double click on the heading opens no form, before and after a move.
  screen_.double_click(4, 20).then([&] { EXPECT_FALSE(Showing("Record will be")); });
  screen_.key(platform::kDownKey).double_click(4, 20).then([&] {
    EXPECT_FALSE(Showing("Record will be"));
  });
  screen_.key(kEnterKey).then([&] {
    EXPECT_TRUE(Showing("Record will be changed"));
    EXPECT_TRUE(Showing("Number:  2"));
  });
  screen_.key(kEscKey).key(kEscKey);  // the form, the list
  RunList();
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(SayingsList, InsertTakesTheNumberAfterTheHighestAndCancelRemovesIt) {
  AddSayings(1, 12);
  screen_.key(platform::kInsKey).then([&] {
    EXPECT_TRUE(Showing("Record will be added"));
    EXPECT_TRUE(Showing("Number: 13"));
    EXPECT_EQ(Sayings.records_file(), 13);  // in the file while the form is open
  });
  screen_.type("Thirteen").key(platform::kDownKey).type("line two").key(kEnterKey);
  screen_.then([&] { EXPECT_EQ(ListRowStart(13, 13), " 13 Thirteen "); });
  // Insert by its hot key; Esc and Cancel each remove the new saying.
  for (platform::KeyCode cancel : {kEscKey, alt_key('C')}) {
    screen_.key(alt_key('I')).then([&] {
      EXPECT_TRUE(Showing("Number: 14"));
      EXPECT_EQ(Sayings.records_file(), 14);
    });
    screen_.type("Fourteen").key(cancel).then([&] {
      EXPECT_EQ(Sayings.records_file(), 13);
      EXPECT_FALSE(Showing("Record will be"));
    });
  }
  screen_.key(kEscKey);
  RunList();

  std::vector<std::string> expected;
  for (int n = 1; n <= 12; ++n) expected.push_back(Added(n));
  expected.push_back("13:Thirteen|line two|");
  EXPECT_EQ(Stored(), expected);
}

TEST_F(SayingsList, ChangeAfterPrintEditsTheHighlightedSaying) {
  AddSayings(1, 12);
  PrintDestination.assign_cut("FILE");
  screen_.keys({platform::kDownKey, platform::kDownKey});  // saying 3
  // Print walks the file to its last saying; Change and Enter still edit 3.
  // (Keys typed while it prints would be dropped: each waits for the list.)
  const auto printed = [&] { EXPECT_FALSE(Showing("Generating Report")); };
  screen_.key(alt_key('P'));
  drav_test::DismissReportFileNotice(screen_);
  screen_.then(printed).key(alt_key('C')).then([&] {
    EXPECT_TRUE(Showing("Record will be changed"));
    EXPECT_TRUE(Showing("Number:  3"));
  });
  screen_.type("A new third saying").key(kEnterKey);
  // Print keeps the focus; back over Change and Insert to the list.
  screen_.key(alt_key('P'));
  drav_test::DismissReportFileNotice(screen_);
  screen_.then(printed);
  screen_.keys({platform::kShiftTabKey, platform::kShiftTabKey, platform::kShiftTabKey});
  screen_.key(kEnterKey).then([&] { EXPECT_TRUE(Showing("Number:  3")); });
  screen_.key(kEscKey).key(kEscKey);
  RunList();

  const std::vector<std::string> stored = Stored();
  ASSERT_EQ(stored.size(), 12u);
  EXPECT_EQ(stored[2], "3:A new third saying|second line of 3|third line of 3");
  EXPECT_EQ(stored[11], Added(12));
  EXPECT_NE(drav_test::ReadAll("DATAFILE.TXT").find("Saying 12"), std::string::npos);
}

TEST_F(SayingsList, AnEmptyFileOpensTheFormForSayingOne) {
  // Cancelled: the list closes and the file stays empty.
  screen_.then([&] {
    EXPECT_TRUE(Showing("Number:  1"));
    EXPECT_EQ(Sayings.records_file(), 1);
  });
  screen_.key(alt_key('C'));
  RunList();
  EXPECT_TRUE(Stored().empty());

  // Stored: the list shows it.
  screen_.type("The first saying").key(kEnterKey);
  screen_.then([&] { EXPECT_EQ(ListRowStart(1, 21), "  1 The first saying "); });
  screen_.key(kEscKey);
  RunList();
  EXPECT_EQ(Stored(), std::vector<std::string>{"1:The first saying||"});
}

TEST_F(SayingsList, AnInterruptInTheFormLeavesNoBlankSaying) {
  struct Case {
    int sayings;
    std::vector<platform::KeyCode> keys;  // into the form
  };
  for (const Case& c : {Case{0, {}}, Case{3, {platform::kInsKey}}, Case{3, {kEnterKey}}}) {
    SCOPED_TRACE(c.sayings);
    ASSERT_EQ(Sayings.empty(), 0);
    AddSayings(1, c.sayings);
    platform::VirtualScreen screen;  // a session of its own: an interrupt is for good
    platform::ScreenSession session(screen);
    for (platform::KeyCode key : c.keys) screen.key(key);
    screen.type("half typed").interrupt();
    BrowseSayings();
    EXPECT_TRUE(screen.script_done());
    EXPECT_TRUE(platform::interrupt_requested());
    std::vector<std::string> expected;
    for (int n = 1; n <= c.sayings; ++n) expected.push_back(Added(n));
    EXPECT_EQ(Stored(), expected);
  }
}

TEST_F(SayingsList, PrintActsOnlyWhenPressed) {
  AddSayings(1, 2);
  PrintDestination.assign_cut("FILE");
  // Tab from the list over Insert and Change onto Print.
  screen_.keys({platform::kTabKey, platform::kTabKey, platform::kTabKey});
  screen_.then([] { EXPECT_FALSE(std::ifstream("DATAFILE.TXT").good()); });
  screen_.key(kEnterKey);
  drav_test::DismissReportFileNotice(screen_);
  screen_.then(
      [] { EXPECT_NE(drav_test::ReadAll("DATAFILE.TXT").find("Saying 2"), std::string::npos); });
  screen_.key(kEscKey);
  RunList();
}

TEST_F(SayingsList, F1ShowsTheSayingsTopicInTheListAndTheForm) {
  AddSayings(1, 2);
  platform::set_help_file(DRAV_SOURCE_DIR "/data/DRAV.HLP");
  bool list_help = false, form_help = false;
  screen_.key(platform::kF1Key).then([&] {
    list_help = Showing("The famous sayings, in number order");
  });
  screen_.key(kEscKey).key(kEnterKey).key(platform::kF1Key).then([&] {
    form_help = Showing("The form holds the saying's number and its three lines");
  });
  screen_.key(kEscKey).key(kEscKey).key(kEscKey);  // help, the form, the list
  RunList();
  platform::set_help_file("");
  EXPECT_TRUE(list_help);
  EXPECT_TRUE(form_help);
}

}  // namespace
}  // namespace drav
