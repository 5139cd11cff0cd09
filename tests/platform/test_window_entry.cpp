// Typing into entry fields: what each picture lets through and stores.
#include <gtest/gtest.h>

#include "platform/calendar.h"
#include "platform/entry_editor.h"

namespace platform {
namespace {

// One run of the editor: a variable holding the start text, the keys in order, then the text and
// the number of refusals expected at the end.
struct TypingCase {
  const char* picture;
  const char* start;  // the variable's text before typing
  std::vector<KeyCode> keys;
  const char* typed;  // what the editor holds afterwards
  int refused;        // keystrokes refused
};

// Makes one key per character, so it covers plain typing only; keys such as Home or Backspace are
// spliced in by name.
std::vector<KeyCode> chars(std::string_view s) {
  std::vector<KeyCode> keys;
  for (char c : s) keys.push_back(static_cast<KeyCode>(c));
  return keys;
}

TEST(EntryEditor, KeepsTheTypingWithinThePicture) {
  auto k = [](std::initializer_list<std::vector<KeyCode>> parts) {
    std::vector<KeyCode> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // The editor opens with the value in the picture's form, so "400" is edited as "400.00". In the
  // row from "400.25", three Lefts put the cursor before the point, Backspace leaves "40.25" and
  // the 9 gives "409.25".
  const TypingCase cases[] = {
      {"n7.2", "400", chars("1234.567"), "1234.56", 1},  // one decimal too many
      {"n7.2", "400", chars("12345"), "1234", 1},        // four whole digits
      {"n7.2", "400", chars("-5"), "5", 1},              // no sign in the picture
      {"n-8.2", "0", chars("-12.5"), "-12.5", 0},
      {"n3", "10", chars("1000"), "100", 1},
      {"n7.2", "400", k({{kEndKey}, chars("5")}), "400.00", 1},   // a third decimal
      {"n7.2", "400", k({{kBackspaceKey}, chars("7")}), "7", 0},  // first key clears
      {"n7.2", "400.25", k({{kLeftKey, kLeftKey, kLeftKey, kBackspaceKey}, chars("9")}), "409.25",
       0},
      {"n7.2", "12", k({{kHomeKey, kInsKey}, chars("3")}), "32.00", 0},  // overwrite
      {"s5", "ab", chars("abcdefg"), "abcde", 2},
      {"p#####-####p", "", chars("12345x6789"), "123456789", 1},
      {"p#####-####p", "", chars("1234567890"), "123456789", 1},
  };
  for (const TypingCase& c : cases) {
    std::string var = c.start;
    const Picture p = *parse_picture(c.picture);
    EntryEditor e(p, FieldVar(var));
    int refused = 0;
    for (KeyCode key : c.keys) {
      // A refused key does not end the run: "12345x6789" loses only the x, and the digits after it
      // still arrive.
      if (e.key(key) == EntryEditor::KeyResult::kRefused) ++refused;
    }
    EXPECT_EQ(e.typed(), c.typed) << c.picture << " from " << c.start;
    EXPECT_EQ(refused, c.refused) << c.picture << " from " << c.start;
  }
}

TEST(EntryEditor, CommitsIntoTheBoundVariable) {
  const Picture money = *parse_picture("n7.2");
  Decimal<7, 2> d{};
  ASSERT_EQ(d.store_scaled(40000), StoreStatus::kOk);
  FieldVar d_var(d);
  EntryEditor e(money, d_var);
  EXPECT_EQ(e.typed(), "400.00");
  // The comma is accepted while typing and ignored by the commit: 1,234.5 is stored as 123450
  // hundredths.
  for (KeyCode key : chars("1,234.5")) e.key(key);
  ASSERT_TRUE(e.commit(d_var));
  EXPECT_EQ(d.scaled(), 123450);

  // Emptied typing stores 0; a value too big for the variable is refused.
  Decimal<3, 2> small{};
  // Starts at 0.05 rather than zero, so the commit of the emptied field has something to
  // overwrite.
  ASSERT_EQ(small.store_scaled(5), StoreStatus::kOk);
  FieldVar small_var(small);
  EntryEditor blank(money, small_var);
  blank.key(kBackspaceKey);
  EXPECT_TRUE(blank.commit(small_var));
  EXPECT_EQ(small.scaled(), 0);
  EntryEditor big(money, small_var);
  // The picture takes 12, but Decimal<3, 2> ends at 9.99, so the refusal comes from the commit and
  // not from a key. The variable must keep its old value.
  for (KeyCode key : chars("12")) big.key(key);
  EXPECT_FALSE(big.commit(small_var));
  EXPECT_EQ(small.scaled(), 0);

  // Whole-number variables and dates.
  int16_t percent = 10;
  FieldVar percent_var(percent);
  EntryEditor n3(*parse_picture("n3"), percent_var);
  EXPECT_EQ(n3.typed(), "10");
  // The first character typed replaces the "10" shown; otherwise the 2 and 5 would be added to it.
  n3.key('2');
  n3.key('5');
  EXPECT_TRUE(n3.commit(percent_var));
  EXPECT_EQ(percent, 25);

  int32_t day = 0;
  FieldVar day_var(day);
  EntryEditor date(*parse_picture("d1"), day_var);
  // The date is typed as month, day and two-digit year, and is stored as a day number.
  for (KeyCode key : chars("7/4/26")) date.key(key);
  EXPECT_TRUE(date.commit(day_var));
  EXPECT_EQ(day, *date_number(2026, 7, 4));
}

TEST(EntryEditor, PatternsAreHeldInTheirShownForm) {
  std::string zip;
  FieldVar zip_var(zip);
  EntryEditor e(*parse_picture("p#####-####p"), zip_var);
  for (KeyCode key : chars("12345")) e.key(key);
  // Five digits fill the first part; the dash comes from the pattern and blanks pad the result to
  // ten characters.
  EXPECT_EQ(e.shown(10), "12345-    ");
  ASSERT_TRUE(e.commit(zip_var));
  EXPECT_EQ(zip, "12345-    ");
  // A second editor on the stored text must drop the dash and the blanks again, or a reopened
  // field would count them as typing.
  EntryEditor again(*parse_picture("p#####-####p"), zip_var);
  EXPECT_EQ(again.typed(), "12345");
}

}  // namespace
}  // namespace platform
