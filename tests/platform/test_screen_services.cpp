// Message box, help viewer, real-fault warning and the small services.
#include <gtest/gtest.h>

#include <cfenv>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(MessageBoxLines, BreakAtLinePairsAndEvery45Characters) {
  using Lines = std::vector<std::string>;
  // Either order of CR and LF counts as one break, and a break at the end adds no empty line.
  EXPECT_EQ(message_box_lines("Cause: x\n\rFile : SETUPS\n\rError: 2 - File Not Found\n\r"),
            (Lines{"Cause: x", "File : SETUPS", "Error: 2 - File Not Found"}));
  EXPECT_EQ(message_box_lines("one\r\ntwo"), (Lines{"one", "two"}));
  const std::string long_text(50, 'a');
  EXPECT_EQ(message_box_lines(long_text), (Lines{std::string(45, 'a'), std::string(5, 'a')}));
  // The tab and the bell character each become one blank.
  EXPECT_EQ(message_box_lines("a\tb\x07"), (Lines{"a b "}));
  // Cut to 180 characters: four full lines.
  const std::vector<std::string> cut = message_box_lines(std::string(200, 'b'));
  ASSERT_EQ(cut.size(), 4u);
  EXPECT_EQ(cut.back(), std::string(45, 'b'));
  // No more lines than fit on the screen with the frame and the Ok button.
  std::string many;
  // These lines total 9 * 3 + 21 * 4 = 111 characters, below the 180 limit, so only the line limit
  // can cut them.
  for (int i = 1; i <= 30; ++i) many += "L" + std::to_string(i) + "\n";
  const std::vector<std::string> breaks = message_box_lines(many);
  ASSERT_EQ(breaks.size(), kMessageBoxMaxLines);
  EXPECT_EQ(breaks.back(), "L21");
}

// Gives each test its own virtual screen with a session on it. vs_ must stay declared before
// session_, which is built on it and has to end first.
class ScreenServices : public testing::Test {
 protected:
  ScreenServices() : session_(vs_) {}
  VirtualScreen vs_;
  ScreenSession session_;
};

TEST_F(ScreenServices, MessageBoxShowsWaitsAndRestores) {
  screen_buffer().write(12, 20, "beneath the box", kAttrNormal);
  set_last_key_code(kInsKey);
  // The callback runs while the box is waiting, the only time its text can be seen; the scripted
  // keys after it then end the wait.
  vs_.then([&] {
       const std::string s = vs_.snapshot();
       EXPECT_NE(s.find("Cause: Record could not be ADDed"), std::string::npos);
       EXPECT_NE(s.find("Error: 5 - Access Denied"), std::string::npos);
       EXPECT_EQ(s.find("beneath"), std::string::npos);
     })
      .key('x')  // not an acknowledgement
      .key(kEnterKey);
  message_box("Cause: Record could not be ADDed\n\rError: 5 - Access Denied\n\r");
  EXPECT_TRUE(vs_.script_done());
  // The Enter that closed the box must not replace the key code the program had before it.
  EXPECT_EQ(last_key_code(), kInsKey);
  // The box restores the screen buffer; presenting it brings that content to the virtual screen,
  // which text_at reads.
  present_screen();
  EXPECT_EQ(vs_.text_at(12, 20, 34), "beneath the box");
}

TEST_F(ScreenServices, RealFaultsAreWarnedAboutAtTheNextTurn) {
  WindowTemplate t;
  t.rows = 3;
  t.columns = 20;
  t.fields = {button_field(1, 2, 2, " &Ok ")};
  Window w(t);
  w.open();
  // volatile keeps the compiler from working out the division itself, so it happens at run time
  // and raises the floating-point flag that accept looks at.
  volatile long double zero = 0;
  volatile long double x = 1 / zero;
  (void)x;
  vs_.then([&] { EXPECT_NE(vs_.snapshot().find("real division by zero"), std::string::npos); })
      .key(kEnterKey)   // acknowledges the warning
      .key(kTabKey)     // the only field: the focus stays, the turn goes on
      .key(kEnterKey);  // completes Ok
  EXPECT_EQ(w.accept(), 1);
  // The warning also clears the flag; otherwise the same fault would be reported again at a later
  // turn.
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

TEST_F(ScreenServices, HelpShowsATopicAndScrolls) {
  drav_test::TempFolder dir;
  const std::string path = (dir.path() / "DRAV.HLP").string();
  {
    std::ofstream out(path);
    // A topic starts at its id in brackets and its first line is the heading. The CR, the trailing
    // blanks and the empty lines around the body must all disappear for the body to count 30
    // lines.
    out << ";; comment\n[Other]\nnot this\n[Assets]\r\nAsset Limits  \r\n\r\n";
    for (int i = 1; i <= 30; ++i) out << "line " << i << "\n";
    out << "\n[Next]\nnor this\n";
  }
  // Trailing blanks in the id asked for are ignored, but upper and lower case count, as the
  // failing "assets" below shows.
  std::optional<HelpTopic> topic = read_help_topic(path, "Assets  ");
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->heading, "Asset Limits");
  EXPECT_EQ(topic->lines.size(), 30u);
  EXPECT_EQ(topic->lines.front(), "line 1");
  EXPECT_FALSE(read_help_topic(path, "assets"));
  EXPECT_FALSE(read_help_topic(path + ".missing", "Assets"));

  set_help_file(path);
  vs_.then([&] {
       EXPECT_NE(vs_.snapshot().find("Help: Asset Limits"), std::string::npos);
       EXPECT_EQ(vs_.snapshot().find("Assets"), std::string::npos);  // the id is not shown
       EXPECT_NE(vs_.snapshot().find("line 1 "), std::string::npos);
       EXPECT_EQ(vs_.snapshot().find("line 18"), std::string::npos);
     })
      .key(kPgDnKey)
      .then([&] {
        EXPECT_NE(vs_.snapshot().find("line 30"), std::string::npos);
        EXPECT_EQ(vs_.snapshot().find("line 1 "), std::string::npos);
      })
      .key(kEscKey);
  show_help("Assets");
  EXPECT_TRUE(vs_.script_done());
  vs_.then([&] { EXPECT_NE(vs_.snapshot().find("No help is available"), std::string::npos); })
      .key(kEscKey);
  // An unknown topic still opens a window and waits for a key, so the script has to supply one.
  show_help("Nothing here");
  // The help file setting is shared by the whole program and would otherwise carry over into later
  // tests.
  set_help_file("");
  present_screen();
  EXPECT_EQ(vs_.snapshot(), std::string(24, '\n'));
}

// Every wait for the user's answer: keys typed ahead (a paste, a quick
// Enter) are dropped when it appears, the program's pushed keys wait for
// the window after it, and only a key pressed later answers.
TEST_F(ScreenServices, WaitsForAnAnswerTakeOnlyKeysPressedAfterTheyAppeared) {
  drav_test::TempFolder folder(true);
  // The unnamed stream closes at the end of the statement, so the file is complete before help
  // reads it.
  std::ofstream("HELP.HLP") << "[Topic]\nSome help.\n";
  set_help_file("HELP.HLP");
  const struct {
    const char* name;
    std::function<void()> wait;
  } waits[] = {
      {"message box", [] { message_box("A box"); }},
      {"key or click", [] { wait_for_key_or_click(); }},
      {"help", [] { show_help("Topic"); }},
      {"no help", [] { show_help("Nothing here"); }},
  };
  for (const auto& w : waits) {
    SCOPED_TRACE(w.name);
    push_key(kInsKey);
    push_key(kHelpKey);  // the front: F1, then Ins
    // Enter, the click or Esc could each end a wait too early. The pause marks the point after
    // which input counts as pressed later.
    vs_.type("x").key(kEnterKey).click(12, 40).key(kEscKey).key(' ');
    vs_.pause().key(kEscKey);  // the answer
    w.wait();
    EXPECT_TRUE(vs_.script_done());
    // The pushed keys come back in their order, and nothing of the dropped input is left behind
    // them.
    EXPECT_EQ(read_key(), kHelpKey);
    EXPECT_EQ(read_key(), kInsKey);
    EXPECT_FALSE(key_waiting());
  }
  set_help_file("");
}

// Dropping the typed-ahead "ab" must not drop the interrupt behind it: the script holds no other
// input that could close the box.
TEST_F(ScreenServices, AnInterruptTypedAheadOfABoxStillCloses) {
  vs_.type("ab").interrupt();
  message_box("closes by itself");
  EXPECT_TRUE(interrupt_requested());
  EXPECT_TRUE(vs_.script_done());
}

// The click alone ends the wait; the 'a' behind it stays queued for the next read.
TEST_F(ScreenServices, WaitForKeyOrClickConsumesOneEvent) {
  vs_.pause().click(3, 3).key('a');
  wait_for_key_or_click();
  EXPECT_EQ(last_key_code(), kMouseClickKey);
  EXPECT_TRUE(key_waiting());
  EXPECT_EQ(read_key(), 'a');
  EXPECT_FALSE(key_waiting());
}

TEST_F(ScreenServices, MarksAreWrittenOnTheScreenAndClippedAtItsEdges) {
  screen_buffer().write(5, 70, "...........", 0x1F);
  // Only columns 79 and 80 exist for the three marks. Below, "++" from column 0 loses its first
  // mark and puts the second in column 1, and row 26 is dropped whole.
  show_at(5, 79, "###");
  show_at(26, 1, "#");
  show_at(5, 0, "++");
  show_at(6, 1, "x", 0x4F);
  present_screen();
  EXPECT_EQ(vs_.text_at(5, 70, 80), ".........##");
  EXPECT_EQ(vs_.text_at(5, 1, 2), "+ ");
  EXPECT_EQ(vs_.attr_at(5, 80), 0x1F);  // a mark keeps the cell's colour
  EXPECT_EQ(vs_.attr_at(6, 1), 0x4F);
}

// Once interrupted, each read answers Esc without input and each wait returns, so that nested
// loops can unwind to the program's end.
TEST_F(ScreenServices, AfterAnInterruptKeyReadsEndAtOnce) {
  vs_.interrupt();
  EXPECT_EQ(read_key(), kEscKey);
  EXPECT_TRUE(interrupt_requested());
  EXPECT_TRUE(key_waiting());
  wait_for_key_or_click();
  EXPECT_EQ(last_key_code(), kEscKey);
  message_box("closes by itself");
  EXPECT_TRUE(vs_.script_done());
}

TEST(InterruptExitStatus, IsOneTwentyEightPlusTheFirstSignal) {
  struct Case {
    int signal;
    int status;
  } const cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  for (const Case& c : cases) {
    VirtualScreen vs;
    ScreenSession session(vs);
    // A new session starts at 0 again, even after the case before it left a status.
    EXPECT_EQ(interrupt_exit_status(), 0);
    // A second, different signal follows at once and must not replace the first: SIGINT then
    // SIGTERM stays 128 + 2 = 130.
    vs.interrupt(c.signal).interrupt(SIGINT == c.signal ? SIGTERM : SIGINT);
    EXPECT_EQ(read_key(), kEscKey);
    EXPECT_EQ(interrupt_exit_status(), c.status) << c.signal;
  }
}

// The statement runs in a child process, because the halt ends the whole process. The loop takes
// one turn more than the limit; if it ran to its end without an exit, the test would fail.
TEST(InterruptExitStatus, AProgramStuckAfterAnInterruptIsHaltedWithIt) {
  EXPECT_EXIT(
      {
        VirtualScreen vs;
        ScreenSession session(vs);
        vs.interrupt(SIGHUP);
        read_key();
        for (int turn = 0; turn <= kInterruptTurnLimit; ++turn) note_accept_turn();
      },
      testing::ExitedWithCode(129), "");
}

TEST_F(ScreenServices, BeepRingsTheBell) {
  beep(1200, 16);
  beep();
  EXPECT_EQ(vs_.bells(), 2);
}

TEST(MemoryQueue, KeepsFixedLengthLinesAndReportsAFullQueue) {
  MemoryQueue q(5, 2);
  EXPECT_EQ(q.append("ab"), 0);
  EXPECT_EQ(q.append("abcdefg"), 0);
  // Short lines are filled with blanks and long ones cut, so each stored line is exactly five
  // characters.
  EXPECT_EQ(q.line(0), "ab   ");
  EXPECT_EQ(q.line(1), "abcde");
  EXPECT_EQ(q.append("x"), MemoryQueue::kFullError);
  EXPECT_EQ(q.error_code(), 8);
  EXPECT_STREQ(q.error_text(), "Insufficient Memory");
  EXPECT_EQ(q.count(), 2u);
  // Clearing frees the room, and the next successful append sets the error code back to 0.
  q.clear();
  EXPECT_TRUE(q.empty());
  EXPECT_EQ(q.append("y"), 0);
  EXPECT_EQ(q.error_code(), 0);
}

TEST(RandomNumber, StaysWithinOneToN) {
  std::set<long> seen;
  for (int i = 0; i < 300; ++i) {
    const long r = random_number(3);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 3);
    seen.insert(r);
  }
  // With 300 draws from three equally likely values, the chance of missing one is practically nil,
  // so this does not fail at random.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(random_number(1), 1);
  // A range of 0 is treated like 1 rather than dividing by zero or returning 0.
  EXPECT_EQ(random_number(0), 1);
}

}  // namespace
}  // namespace platform
