/*
 * Checks fixed-length text that is padded with blanks, and the free helpers for centring, trimming
 * and upper case. Text goes in through assign() or assign_cut() and comes out as raw(), with its
 * padding, or view(), without it. Comparisons work as if the shorter side were padded too.
 */
#include "platform/fixed_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(FixedString, AssignPadsAndRefusesTooLong) {
  FixedString<6> f{};
  EXPECT_TRUE(f.assign("LPT1"));
  EXPECT_EQ(f.raw(), "LPT1  ");
  EXPECT_EQ(f.view(), "LPT1");
  EXPECT_FALSE(f.assign("TOOLONG"));
  EXPECT_EQ(f.raw(), "LPT1  ");  // unchanged
  f.assign_cut("TOOLONG");
  EXPECT_EQ(f.raw(), "TOOLON");
  EXPECT_TRUE(f.assign(""));
  EXPECT_TRUE(f.empty());
  EXPECT_EQ(f.raw(), "      ");
  // This one holds zero bytes, not blanks, and must still count as empty.
  const FixedString<4> zeroed{};
  EXPECT_TRUE(zeroed.empty());
  EXPECT_TRUE(zeroed == "");
}

TEST(FixedString, ComparisonIgnoresTrailingBlanks) {
  FixedString<6> a{}, b{};
  ASSERT_TRUE(a.assign("FILE"));
  ASSERT_TRUE(b.assign("FILE  "));
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == "FILE");
  EXPECT_TRUE(a == "FILE   ");
  EXPECT_FALSE(a == "FIL");
  EXPECT_FALSE(a == " FILE");
  ASSERT_TRUE(b.assign("FILEX"));
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a > "FILD");
  // The shorter text counts as blank-padded: "A" is "A ", above "A\x01".
  const FixedString<2> a_blank{{'A', ' '}};
  // A blank is above \x01, so the padded "A" sorts higher; a plain string comparison would put the
  // shorter text first.
  EXPECT_TRUE(a_blank > std::string_view("A\x01"));
  EXPECT_TRUE(a_blank < "A!");
}

TEST(FixedString, HighestSortsAfterAnyText) {
  FixedString<3> high{}, text{};
  high.set_highest();
  EXPECT_EQ(static_cast<unsigned char>(high.s[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(high.s[2]), 0xFF);
  ASSERT_TRUE(text.assign("zzz"));
  // 0xFF has to compare as an unsigned byte; as a signed char it would be -1 and sort below "z".
  EXPECT_TRUE(text < high);
  high.clear();
  EXPECT_EQ(high.raw(), "   ");
}

TEST(TextHelpers, CentreTrimAndUpperCase) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string centred;
  };
  const std::vector<Case> cases = {
      {"ab", 5, "  ab "},  // odd blank to the left
      {"ab", 6, "  ab  "},
      {"", 3, "   "},
      {"abcdef", 4, "abcdef"},
      {"Computing Trading History", 45, "          Computing Trading History          "},
  };
  for (const auto& c : cases) EXPECT_EQ(center_text(c.text, c.width), c.centred) << c.text;
  // The text has 32 characters, leaving 13 blanks: 7 go left, 6 right.
  EXPECT_EQ(center_text("Preparing Report for Destination", 45).find('P'), 7U);
  EXPECT_EQ(upper_case("lpt1 File-x"), "LPT1 FILE-X");
  EXPECT_EQ(upper_case("\xE4"), "\xE4");
  EXPECT_EQ(trim_right("ab  "), "ab");
  EXPECT_EQ(trim_right(" a b"), " a b");
  EXPECT_EQ(trim_right("   "), "");
}

}  // namespace
}  // namespace platform
