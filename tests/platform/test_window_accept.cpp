// The accept turn on the virtual screen: completion, focus passing, Esc,
// key push, button keys, disabled fields.
#include <gtest/gtest.h>

#include "platform/decimal.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"

namespace platform {
namespace {

// A small form: two number entries, a display field, Ok and Cancel.
WindowTemplate form_template(FieldVar price, FieldVar rate, FieldVar note) {
  WindowTemplate t;
  t.rows = 8;
  t.columns = 40;
  t.row = 5;
  t.column = 11;
  t.attr = 0x1F;
  t.help_id = "Test Form";
  t.texts = {{2, 3, "Price"}, {3, 3, "Rate"}, {7, 30, "S && P"}};
  t.fields = {entry_field(1, 2, 12, "n7.2", price), entry_field(2, 3, 12, "n5.2", rate),
              display_field(3, 4, 12, "s20", note), button_field(4, 6, 3, "  &Ok  ", alt_key('O')),
              button_field(5, 6, 15, " &Cancel ", alt_key('C'))};
  return t;
}

class WindowAccept : public testing::Test {
 protected:
  WindowAccept() : session_(vs_), window_(form_template(price_, rate_, note_)) {
    EXPECT_EQ(price_.store_scaled(40000), StoreStatus::kOk);
    EXPECT_EQ(rate_.store_scaled(525), StoreStatus::kOk);
    note_ = "note";
    window_.open();
  }

  VirtualScreen vs_;
  ScreenSession session_;
  Decimal<7, 2> price_{};
  Decimal<5, 2> rate_{};
  std::string note_;
  Window window_;
};

TEST_F(WindowAccept, OpensWithTextsFieldsAndFocusOnTheFirstEntry) {
  present_screen();
  EXPECT_EQ(vs_.text_at(6, 13, 28), "Price     400.00");
  EXPECT_EQ(vs_.text_at(7, 22, 26), " 5.25");
  EXPECT_EQ(vs_.text_at(8, 22, 25), "note");
  EXPECT_EQ(vs_.text_at(11, 40, 44), "S & P");
  EXPECT_EQ(vs_.text_at(10, 13, 19), "  Ok   ");
  EXPECT_EQ(window_.selected(), 1);
  EXPECT_EQ(window_.focus_field(), 1);
  EXPECT_EQ(vs_.attr_at(5, 11), 0x1F);
}

TEST_F(WindowAccept, EnterCompletesAnEntryStoresItAndMovesOn) {
  vs_.type("412.5").key(kEnterKey);
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(price_.scaled(), 41250);
  EXPECT_EQ(last_key_code(), kEnterKey);
  EXPECT_EQ(completed_field_number(), 1);
  EXPECT_EQ(window_.selected(), 2);
  EXPECT_EQ(window_.focus_field(), 2);
  present_screen();
  EXPECT_EQ(vs_.text_at(6, 22, 28), " 412.50");
}

TEST_F(WindowAccept, TypingThatDoesNotFitThePictureIsRefused) {
  // "n5.2" holds two whole digits and two decimals; no sign. Each refused
  // key is pressed after the user heard the one before.
  window_.select(2);
  vs_.type("123").pause().type(".456").pause().type("-").pause().key(kEnterKey);
  EXPECT_EQ(window_.accept(), 2);
  EXPECT_EQ(rate_.scaled(), 1245);
  EXPECT_EQ(vs_.bells(), 3);
}

TEST_F(WindowAccept, ARefusedKeyDropsTheKeysTypedAheadAfterIt) {
  // A paste: the "x" is refused, and the rest of it never reaches the
  // field nor completes it; the field shows what it took.
  window_.select(2);
  vs_.paste("12x34\t5\r").then([&] {
    EXPECT_EQ(vs_.bells(), 1);
    EXPECT_EQ(rate_.scaled(), 525);
  });
  vs_.key(kEnterKey);
  EXPECT_EQ(window_.accept(), 2);
  EXPECT_EQ(rate_.scaled(), 1200);
  EXPECT_TRUE(vs_.script_done());
}

TEST_F(WindowAccept, AValueTheVariableCannotHoldKeepsTheFocus) {
  Decimal<3, 2> small{};
  Window w(form_template(small, rate_, note_));
  w.open();
  vs_.type("12").key(kEnterKey).then([&] { EXPECT_EQ(w.selected(), 1); }).key(kEscKey);
  EXPECT_EQ(w.accept(), 0);
  EXPECT_EQ(small.scaled(), 0);
  EXPECT_EQ(vs_.bells(), 1);
  w.close();
}

TEST_F(WindowAccept, EscEndsTheTurnAndDropsTheTyping) {
  vs_.type("999").key(kEscKey);
  EXPECT_EQ(window_.accept(), 0);
  EXPECT_EQ(last_key_code(), kEscKey);
  EXPECT_EQ(price_.scaled(), 40000);
  present_screen();
  EXPECT_EQ(vs_.text_at(6, 22, 28), " 400.00");
}

TEST_F(WindowAccept, EscBoundToCancelDropsTheTypingAndPressesCancel) {
  WindowTemplate t = form_template(price_, rate_, note_);
  t.fields[4].key = kEscKey;
  Window w(t);
  w.open();
  vs_.type("999").key(kEscKey);
  EXPECT_EQ(w.accept(), 0);
  EXPECT_EQ(w.focus_field(), 5);
  EXPECT_EQ(w.accept(), 5);
  EXPECT_EQ(price_.scaled(), 40000);
  w.close();
}

TEST_F(WindowAccept, FocusOnCancelAndPushedEnterCompletesCancel) {
  vs_.key(kEscKey);
  ASSERT_EQ(window_.accept(), 0);
  window_.select(5);
  push_key(kEnterKey);
  EXPECT_EQ(window_.accept(), 5);  // no scripted key is needed
  EXPECT_TRUE(vs_.script_done());
}

TEST_F(WindowAccept, EnterBoundToOkPressesItExceptOnAnotherButton) {
  WindowTemplate t = form_template(price_, rate_, note_);
  t.fields[3].key = kEnterKey;
  Window w(t);
  w.open();
  vs_.type("7").key(kEnterKey);
  EXPECT_EQ(w.accept(), 1);  // the entry, stored; Ok pressed
  EXPECT_EQ(price_.scaled(), 700);
  EXPECT_EQ(w.accept(), 4);
  // On Cancel, Enter (typed or pushed) presses Cancel, not Ok.
  w.select(5);
  push_key(kEnterKey);
  EXPECT_EQ(w.accept(), 5);
  vs_.key(kEnterKey);
  EXPECT_EQ(w.accept(), 5);
  EXPECT_TRUE(vs_.script_done());
  w.close();
}

TEST_F(WindowAccept, PushedKeysComeBeforeTypeAhead) {
  push_key('2');
  push_key('1');  // the front: read first
  vs_.key(kEnterKey);
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(price_.scaled(), 1200);
}

TEST_F(WindowAccept, AButtonKeyMovesTheFocusThenCompletesTheButton) {
  vs_.type("7").key(alt_key('o'));
  EXPECT_EQ(window_.accept(), 1);  // the entry it left is completed
  EXPECT_EQ(price_.scaled(), 700);
  EXPECT_EQ(window_.focus_field(), 4);
  EXPECT_EQ(window_.pressed(), 4);
  EXPECT_EQ(last_key_code(), alt_key('O'));
  EXPECT_EQ(window_.accept(), 4);  // completes without a key
  EXPECT_EQ(window_.focus_field(), 0);
  EXPECT_EQ(window_.pressed(), 0);
  // A button that has the focus completes in the same turn.
  vs_.key(alt_key('O'));
  EXPECT_EQ(window_.accept(), 4);
}

TEST_F(WindowAccept, SelectingAnotherFieldCancelsAPendingButton) {
  vs_.key(alt_key('C'));
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(window_.focus_field(), 5);
  window_.select(2);
  EXPECT_EQ(window_.pressed(), 0);
  vs_.key(kEscKey);
  EXPECT_EQ(window_.accept(), 0);
}

TEST_F(WindowAccept, DisabledAndDisplayFieldsPassTheFocusOn) {
  window_.disable(2);
  vs_.key(kTabKey);
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(window_.selected(), 4);  // 2 disabled, 3 display only
  window_.select(2);
  EXPECT_EQ(window_.selected(), 4);
  window_.select(3);
  EXPECT_EQ(window_.selected(), 4);
  // A disabled button's key does nothing.
  window_.disable(5);
  vs_.key(alt_key('C')).key(kEnterKey);
  EXPECT_EQ(window_.accept(), 4);
  window_.enable(2);
  window_.select(2);
  EXPECT_EQ(window_.selected(), 2);
  // Shift+Tab from the first field wraps to the last enabled one.
  window_.select(1);
  vs_.key(kShiftTabKey);
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(window_.selected(), 4);
}

TEST_F(WindowAccept, AWindowWithEveryFieldDisabledTakesNoTyping) {
  for (int n = 1; n <= window_.field_count(); ++n) window_.disable(n);
  vs_.type("77").keys({kEnterKey, alt_key('O'), kEscKey});
  EXPECT_EQ(window_.accept(), 0);
  EXPECT_EQ(last_key_code(), kEscKey);
  EXPECT_EQ(price_.scaled(), 40000);
}

TEST_F(WindowAccept, NoFieldSelectedIsReported) {
  window_.select(0);
  EXPECT_EQ(window_.selected(), 0);
}

TEST_F(WindowAccept, ClicksFocusEntriesAndPressButtons) {
  vs_.type("5").click(7, 23);  // on the rate field
  EXPECT_EQ(window_.accept(), 1);
  EXPECT_EQ(price_.scaled(), 500);
  EXPECT_EQ(window_.selected(), 2);
  EXPECT_EQ(last_key_code(), kMouseClickKey);
  vs_.click(10, 27);  // " &Cancel " starts at column 25
  EXPECT_EQ(window_.accept(), 2);
  EXPECT_EQ(window_.focus_field(), 5);
  EXPECT_EQ(window_.accept(), 5);
  // Clicks on texts or outside the window do nothing.
  vs_.click(6, 14).click(1, 1).key(kEscKey);
  EXPECT_EQ(window_.accept(), 0);
}

TEST_F(WindowAccept, AnInterruptEndsEveryTurnAsEsc) {
  vs_.type("9").interrupt();
  EXPECT_EQ(window_.accept(), 0);
  EXPECT_EQ(last_key_code(), kEscKey);
  EXPECT_EQ(price_.scaled(), 40000);  // the typing is dropped
  EXPECT_TRUE(interrupt_requested());
  EXPECT_EQ(window_.accept(), 0);  // without waiting
  EXPECT_EQ(read_key(), kEscKey);
  // A form's own way to Cancel still works: pushed keys come first.
  window_.select(5);
  push_key(kEnterKey);
  EXPECT_EQ(window_.accept(), 5);
  // A button bound to Esc is completed.
  WindowTemplate t = form_template(price_, rate_, note_);
  t.fields[3].key = kEscKey;
  Window w(t);
  w.open();
  EXPECT_EQ(w.accept(), 4);
  w.close();
}

TEST_F(WindowAccept, ARedrawSendsOnlyTheChangedCells) {
  present_screen();
  const long opened = vs_.cells_sent();
  EXPECT_GT(opened, 8 * 40 - 1);  // the whole window once
  vs_.type("5").key(kEnterKey);
  window_.accept();
  present_screen();
  // Three pictures were shown (before the key, after it, after Enter); each
  // differed from the last in the two entries' 12 cells at most.
  const long typed = vs_.cells_sent() - opened;
  EXPECT_GT(typed, 0);
  EXPECT_LE(typed, 3 * 12);
  present_screen();
  EXPECT_EQ(vs_.cells_sent() - opened, typed);  // nothing changed, nothing sent
}

TEST_F(WindowAccept, CloseRestoresTheScreenBeneath) {
  window_.close();
  present_screen();
  EXPECT_EQ(vs_.snapshot(), std::string(24, '\n'));
}

// A malformed declaration is refused with a message naming the field.
TEST(WindowDeclaration, MalformedFieldsAreRefused) {
  std::string text;
  struct Case {
    const char* fault;
    std::vector<WindowField> fields;
    const char* message;
  };
  const Case cases[] = {
      {"a missing id",
       {entry_field(1, 1, 1, "s5", text), button_field(3, 2, 1, "&Ok")},
       "window field 3 is outside 1..2"},
      {"an id left at 0", {button_field(0, 2, 1, "&Ok")}, "window field 0 is outside 1..1"},
      {"a duplicate id",
       {entry_field(1, 1, 1, "s5", text), button_field(1, 2, 1, "&Ok")},
       "window field 1 is declared twice"},
      {"an entry without a variable",
       {entry_field(1, 1, 1, "s5", FieldVar())},
       "window field 1 (entry) has no variable"},
      {"a display with nothing to show",
       {button_field(1, 2, 1, "&Ok"), display_field(2, 1, 1, "s5", FieldVar())},
       "window field 2 (display) has neither a variable nor a text"},
      {"a radio group without a variable",
       {radio_field(1, FieldVar(), {{1, 2, "Yes", "Y"}})},
       "window field 1 (radio) has no variable"},
      {"a picture that is no picture",
       {entry_field(1, 1, 1, "x7", text)},
       "window field 1: not a picture: x7"},
  };
  for (const Case& c : cases) {
    WindowTemplate t;
    t.fields = c.fields;
    try {
      Window w(t);
      ADD_FAILURE() << c.fault << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.fault << ": " << e.what();
    }
  }
}

TEST(WindowDeclaration, FieldsAreNumberedByTheirIdsNotByTheOrderWritten) {
  VirtualScreen vs;
  ScreenSession session(vs);
  std::string first = "one", second = "two";
  WindowTemplate t;
  t.rows = 4;
  t.columns = 20;
  t.row = 1;
  t.column = 1;
  t.fields = {button_field(3, 3, 2, " &Ok "), entry_field(2, 2, 2, "s8", second),
              entry_field(1, 1, 2, "s8", first)};
  Window w(t);
  EXPECT_EQ(w.field_kind(1), FieldKind::kEntry);
  EXPECT_EQ(w.field_kind(3), FieldKind::kButton);
  w.open();
  EXPECT_EQ(w.selected(), 1);
  vs.type("x").key(kEnterKey).key(kEnterKey).key(kEnterKey);
  EXPECT_EQ(w.accept(), 1);
  EXPECT_EQ(first, "x");
  EXPECT_EQ(w.accept(), 2);  // Enter goes on to field 2, written before field 1
  EXPECT_EQ(second, "two");
  EXPECT_EQ(w.accept(), 3);
}

TEST(WindowDeclaration, BoxesHaveSingleOrDoubleLines) {
  VirtualScreen vs;
  ScreenSession session(vs);
  WindowTemplate t;
  t.rows = 4;
  t.columns = 12;
  t.row = 1;
  t.column = 1;
  t.boxes = {{1, 1, 3, 4}, {1, 6, 3, 9, 0, ScreenBuffer::FrameLines::kDouble}};
  Window w(t);
  w.open();
  present_screen();
  EXPECT_EQ(vs.text_at(1, 1, 9), "┌──┐ ╔══╗");
  EXPECT_EQ(vs.text_at(2, 1, 9), "│  │ ║  ║");
  EXPECT_EQ(vs.text_at(3, 1, 9), "└──┘ ╚══╝");
}

TEST(WindowDeclaration, AComputedFieldShowsItsTextAtEveryDraw) {
  VirtualScreen vs;
  ScreenSession session(vs);
  int count = 1;
  WindowTemplate t;
  t.rows = 3;
  t.columns = 20;
  t.row = 1;
  t.column = 1;
  t.fields = {computed_field(1, 2, 2, "s8", [&count] { return "count " + std::to_string(count); })};
  Window w(t);
  w.open();
  w.display();
  EXPECT_EQ(vs.text_at(2, 2, 9), "count 1 ");
  count = 12;
  w.display(1);
  EXPECT_EQ(vs.text_at(2, 2, 9), "count 12");
}

// Radio groups and lists.
class WindowChoices : public testing::Test {
 protected:
  WindowChoices() : session_(vs_) {
    t_.rows = 12;
    t_.columns = 40;
    t_.row = 1;
    t_.column = 1;
    t_.fields = {radio_field(1, choice_, {{2, 5, "Yes", "Y"}, {2, 12, "No", "N"}}),
                 list_field(2, 4, 2, 3, 20, queue_), button_field(3, 10, 2, " E&xit ", kEscKey)};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(queue_.append("row " + std::to_string(i)), 0);
  }

  VirtualScreen vs_;
  ScreenSession session_;
  WindowTemplate t_;
  std::string choice_ = "N";
  MemoryQueue queue_{20};
};

TEST_F(WindowChoices, RadioKeysAndClicksChooseAndComplete) {
  Window w(t_);
  w.open();
  present_screen();
  EXPECT_EQ(vs_.text_at(2, 4, 13), " Yes   •No");
  vs_.key(kRightKey);
  EXPECT_EQ(w.accept(), 1);
  EXPECT_EQ(choice_, "Y");  // wraps round from the last option
  vs_.click(2, 12);
  EXPECT_EQ(w.accept(), 1);
  EXPECT_EQ(choice_, "N");
  choice_ = " ";  // no option chosen: the first key chooses the first
  vs_.key(kDownKey);
  EXPECT_EQ(w.accept(), 1);
  EXPECT_EQ(choice_, "Y");
}

TEST_F(WindowChoices, ListMovesScrollAndReportEveryMovement) {
  Window w(t_);
  w.open();
  w.select(2);
  present_screen();
  EXPECT_EQ(vs_.text_at(4, 2, 6), "row 1");
  EXPECT_EQ(vs_.text_at(6, 2, 6), "row 3");
  vs_.keys({kDownKey, kDownKey, kDownKey});
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(last_key_code(), kDownKey);
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(w.list_current(2), 3);
  EXPECT_EQ(w.list_top(2), 1);  // scrolled by one
  present_screen();
  EXPECT_EQ(vs_.text_at(4, 2, 6), "row 2");
  EXPECT_EQ(vs_.attr_at(6, 2), 0x2F);  // highlighted, list focused
  vs_.key(kCtrlPgDnKey);
  w.accept();
  EXPECT_EQ(w.list_current(2), 4);
  vs_.key(kCtrlPgUpKey);
  w.accept();
  EXPECT_EQ(w.list_current(2), 0);
  // A double click chooses a row; its last key is 0FA2h.
  vs_.double_click(5, 8);
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(w.list_current(2), 1);
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(last_key_code(), kMouseDoubleClickKey);
  // Enter and Ins complete the list too.
  vs_.key(kInsKey);
  EXPECT_EQ(w.accept(), 2);
  EXPECT_EQ(last_key_code(), kInsKey);
  // A key the list does not use ends the turn without completing it.
  vs_.key('x');
  EXPECT_EQ(w.accept(), 0);
  EXPECT_EQ(last_key_code(), 'x');
  EXPECT_EQ(w.list_current(2), 1);
}

TEST_F(WindowChoices, PageKeysTurnWholePagesAndStopAtTheEnds) {
  for (int i = 6; i <= 8; ++i) ASSERT_EQ(queue_.append("row " + std::to_string(i)), 0);
  Window w(t_);
  w.open();
  w.select(2);
  struct Step {
    KeyCode key;
    int top, current;
  };
  // Eight rows shown three at a time, the highlight on the first row.
  const Step steps[] = {
      {kPgDnKey, 3, 3},  // the next page, highlight on its first row
      {kPgDnKey, 5, 6},  // the last page cannot go beyond the end
      {kPgDnKey, 5, 7},  // at the end: the last row
      {kPgUpKey, 2, 4}, {kPgUpKey, 0, 1}, {kPgUpKey, 0, 0},  // at the start: the first row
  };
  for (const Step& s : steps) {
    vs_.key(s.key);
    EXPECT_EQ(w.accept(), 2);
    EXPECT_EQ(w.list_top(2), s.top) << key_name(s.key);
    EXPECT_EQ(w.list_current(2), s.current) << key_name(s.key);
  }
  present_screen();
  EXPECT_EQ(vs_.text_at(4, 2, 6), "row 1");
}

TEST_F(WindowChoices, EscBoundToAButtonPressesIt) {
  Window w(t_);
  w.open();
  w.select(3);
  vs_.key(kEscKey);
  EXPECT_EQ(w.accept(), 3);
  EXPECT_EQ(last_key_code(), kEscKey);
}

}  // namespace
}  // namespace platform
