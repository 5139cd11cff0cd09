/*
 * Checks how picture strings such as "n$13.0" lay out numbers, text, patterns, days and times in a
 * fixed width, and how typed text is turned back into a number. parse_picture() reads the string
 * into a Picture, which the formatting and entry functions work from; the formatters also take the
 * string itself. Numbers are rounded first, then fitted: separators go first, then decimals, and
 * at last the field is filled with "#". The expected strings include their padding, so blanks in
 * them count.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/decimal.h"

namespace platform {
namespace {

// The volatile read keeps the compiler from folding the value into a constant, so the work on it
// is done at run time under the rounding mode then in force.
Real runtime(Real x) {
  volatile Real v = x;
  return v;
}

TEST(PictureParse, ReadsFlagsWidthAndPlaces) {
  const auto money = parse_picture("n$13.0");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->kind, PictureKind::kNumber);
  EXPECT_TRUE(money->dollar);
  EXPECT_FALSE(money->sign);
  EXPECT_EQ(money->width, 13);
  EXPECT_EQ(money->places, 0);
  // whole_digits() is what the width leaves after the reserved columns. "n$13.0" loses one to the
  // dollar sign: 13 - 1 = 12. "N-7.2" loses the sign, the point and two places: 7 - 1 - 1 - 2 = 3.
  // Without a sign, "n_7.2" keeps 4.
  EXPECT_EQ(money->whole_digits(), 12);

  const auto signed_rate = parse_picture("N-7.2");
  ASSERT_TRUE(signed_rate);
  EXPECT_TRUE(signed_rate->sign);
  EXPECT_EQ(signed_rate->whole_digits(), 3);

  const auto zeros = parse_picture("N05");
  ASSERT_TRUE(zeros);
  EXPECT_TRUE(zeros->zero_fill);
  EXPECT_EQ(zeros->width, 5);

  const auto blanks = parse_picture("n_7.2");
  ASSERT_TRUE(blanks);
  EXPECT_TRUE(blanks->blank_fill);
  EXPECT_EQ(blanks->whole_digits(), 4);

  const auto zip = parse_picture("p#####-####pb");
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->kind, PictureKind::kPattern);
  EXPECT_TRUE(zip->blank_when_zero);
  // The width of a pattern counts literals too, while slots() counts the "#" marks: nine slots and
  // one "-" make ten columns.
  EXPECT_EQ(zip->width, 10);
  EXPECT_EQ(zip->slots(), 9);

  EXPECT_EQ(parse_picture("S50")->width, 50);
  EXPECT_EQ(parse_picture("d1")->width, 8);
  EXPECT_EQ(parse_picture("t1")->width, 5);
}

TEST(PictureParse, RefusesMalformedPictures) {
  // Some of these have valid parts that do not go together. In "n2.2" the point and two places
  // already need three columns, and "n0_5" and "n_05" ask for zero fill and blank fill at once, in
  // either order.
  for (const char* bad : {"", "x7", "n", "n7.", "n2.2", "n--7", "n7.2x", "n0_5", "n_05", "s", "s3x",
                          "p##", "pp", "d2", "t", "n-$1"}) {
    EXPECT_FALSE(parse_picture(bad)) << bad;
  }
  // parse_picture() answers a bad picture with an empty result, but format_number() throws when
  // handed one as a string.
  EXPECT_THROW(format_number(1, "q9"), std::invalid_argument);
}

struct NumberCase {
  Real value;
  const char* picture;
  std::string shown;
};

// Halves go up, toward plus infinity, before the sign is dropped: -2.345 is -234.5 hundredths,
// which becomes -234 and shows as 2.34. Separators appear when the width has room and "_" is
// absent, so 1234.5 gets one in "n9.2" but not in "n7.2". A closing "b" blanks the field by the
// rounded value: 0.004 shows as blanks, 0.005 as 0.01. With zero fill the sign stays in front of
// the zeros.
TEST(NumberPicture, LaysOutValues) {
  const std::vector<NumberCase> cases = {
      {runtime(123.456L), "n7.2", " 123.46"},
      {runtime(-2.345L), "n7.2", "   2.34"},  // rounded like a store, sign dropped
      {runtime(1234.5L), "n7.2", "1234.50"},  // no room for a separator
      {runtime(0), "n7.2", "   0.00"},
      {runtime(0.5L), "N5.2", " 0.50"},
      {runtime(999.99L), "n6.2", "999.99"},
      {runtime(-1.25L), "n-8.2", "   -1.25"},
      {runtime(1.25L), "n-8.2", "    1.25"},
      {runtime(-9999.99L), "n-8.2", "-9999.99"},
      {runtime(9999.99L), "n-8.2", " 9999.99"},
      {runtime(-0.001L), "n-8.2", "    0.00"},  // rounds to zero: no sign
      {runtime(-12.5L), "N-7.2", " -12.50"},
      {runtime(-3.25L), "N-6.1", "  -3.2"},  // -32.5 goes up to -32
      {runtime(6.55L), "N-6.1", "   6.6"},
      {runtime(100), "n$13.0", "         $100"},
      {runtime(10000), "n$13.0", "      $10,000"},
      {runtime(1234567.4L), "N$13.0", "   $1,234,567"},
      {runtime(999999999999.0L), "n$13.0", "$999999999999"},  // separators do not fit
      {runtime(1993), "N4", "1993"},
      {runtime(341), "n4", " 341"},
      {runtime(7), "n2", " 7"},
      {runtime(-5), "n3", "  5"},
      {runtime(101), "n3", "101"},
      {runtime(42), "N05", "00042"},
      {runtime(-42), "N05", "00042"},
      {runtime(-1.5L), "n-08.2", "-0001.50"},
      {runtime(1234.5L), "n_9.2", "  1234.50"},
      {runtime(1234.5L), "n9.2", " 1,234.50"},
      {runtime(1000), "n6", " 1,000"},
      {runtime(12345), "n5", "12345"},
      {runtime(1234567), "n9", "1,234,567"},
      {runtime(0), "n6.2b", "      "},
      {runtime(0.004L), "n6.2b", "      "},
      {runtime(0.005L), "n6.2b", "  0.01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.value, c.picture), c.shown) << c.picture << " " << c.value;
  }
}

// Decimals are dropped one at a time until the number fits, and each try rounds the original value
// again. 10862.449 in "n7.2" would be 10862.45 with two places, which is eight columns; with one
// place it is 10862.4, whereas rounding 10862.45 again would give 10862.5. For 99999.99, one place
// gives 100000.0, still eight columns, so no places are left and the spare column takes a
// separator.
TEST(NumberPicture, TooWideGivesUpDecimalsFirst) {
  const std::vector<NumberCase> cases = {
      {runtime(10862.41L), "n7.2", "10862.4"},
      {runtime(12345.67L), "n7.2", "12345.7"},  // rounded half up
      {runtime(10234.5L), "n7.2", "10234.5"},
      {runtime(99999.99L), "n7.2", "100,000"},  // 100000.0 does not fit; separated when it can
      {runtime(999.995L), "n6.2", "1000.0"},    // rounds to 1000.00, one place too many
      {runtime(123456.7L), "n6.2", "123457"},
      {runtime(10000), "n-8.2", " 10000.0"},  // the sign column stays reserved
      {runtime(-12345.67L), "n-8.2", "-12345.7"},
      {runtime(12345.67L), "n_7.2", "12345.7"},
      {runtime(1234567.89L), "n9.2", "1234567.9"},  // no room for separators either
      {runtime(12345.678L), "n_8.3", "12345.68"},
      {runtime(10862.449L), "n7.2", "10862.4"},  // from the value, not from 10862.45
      {runtime(12345.67L), "N06.1", "012346"},
      {runtime(12345.67L), "n$8.2", "$12345.7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.value, c.picture), c.shown) << c.picture << " " << c.value;
  }
}

// When even the whole part does not fit, the full width is filled with "#", so that a cut number
// cannot pass for a real one. Reserved columns count against the room: "n-6.2" leaves five columns
// for the six digits of 100000, and "n$13.0" leaves twelve for the thirteen of 1e12. Infinity and
// NaN are shown the same way.
TEST(NumberPicture, WholePartTooWideShowsHashes) {
  const Real inf = std::numeric_limits<Real>::infinity();
  const std::vector<NumberCase> cases = {
      {runtime(123456.7L), "n5.2", "#####"},
      {runtime(999999.5L), "n6.2", "######"},  // rounds to 1000000
      {runtime(100000), "n-6.2", "######"},
      {runtime(1000), "n3", "###"},
      {runtime(123456), "N05", "#####"},
      {runtime(1e12L), "n$13.0", "#############"},
      {runtime(1e300L), "n7.2", "#######"},
      {inf, "n4", "####"},
      {std::numeric_limits<Real>::quiet_NaN(), "n-8.2", "########"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.value, c.picture), c.shown) << c.picture << " " << c.value;
  }
}

TEST(NumberPicture, ShowsWhatAStoreWouldKeep) {
  // A value read from a two-place decimal is just below it; shown and
  // stored again, both agree.
  for (int64_t n : {235, -235, 701, 10650, -99999}) {
    const Real read = scaled_to_real(n, 2);
    Decimal<7, 2> d{};
    ASSERT_EQ(d.store(read), StoreStatus::kOk);
    EXPECT_EQ(format_number(read, "n_9.2"), format_number(d.value(), "n_9.2"));
  }
  // The mean is (35 + 7.03) / 6 = 7.005, a half that can come out a hair low because 7.03 is read
  // from a decimal. It must still round up to 7.01.
  const Real mean = (runtime(7) * 5 + scaled_to_real(703, 2)) / 6;
  EXPECT_EQ(format_number(mean, "n6.2"), "  7.01");
}

// A text picture cuts on the right and pads with blanks. Under a number picture the text is placed
// like a number: moved to the right, and replaced by "#" when too long, since a cut number would
// mislead.
TEST(TextPicture, CutsAndPads) {
  EXPECT_EQ(format_text("abc", "s5"), "abc  ");
  EXPECT_EQ(format_text("abcdefg", "s5"), "abcde");
  EXPECT_EQ(format_text("", "s3"), "   ");
  EXPECT_EQ(format_text("12", "n4"), "  12");
  EXPECT_EQ(format_text("12345", "n4"), "####");
}

TEST(TextPicture, CountsCharactersNotBytes) {
  // These block characters take three bytes each in UTF-8, so cutting by bytes would leave a
  // single one here instead of three.
  EXPECT_EQ(format_text("██░░░", "s3"), "██░");
  EXPECT_EQ(format_text("█", "s3"), "█  ");
  EXPECT_EQ(format_text("\xdb\xdb", "s3"), "\xdb\xdb ");  // code-page bytes: one each
}

TEST(PatternPicture, FillsSlotsAndKeepsLiterals) {
  const Picture zip = *parse_picture("p#####-####p");
  const Picture zip_blank = *parse_picture("p#####-####pb");
  const Picture phone = *parse_picture("p(###) ###-####p");
  const Picture expiry = *parse_picture("p## / ##p");

  // Digits go into the slots from the left, and unfilled slots stay blank between the literals. A
  // character that is no digit, or more digits than slots, gives no result: "12345" is one too
  // many for the four slots of the expiry pattern.
  EXPECT_EQ(fill_pattern("123456789", zip), "12345-6789");
  EXPECT_EQ(fill_pattern("12345", zip), "12345-    ");
  EXPECT_EQ(fill_pattern("", zip), "     -    ");
  EXPECT_EQ(fill_pattern("5551234567", phone), "(555) 123-4567");
  EXPECT_EQ(fill_pattern("0427", expiry), "04 / 27");
  EXPECT_EQ(fill_pattern("12a", zip), std::nullopt);
  EXPECT_EQ(fill_pattern("12345", expiry), std::nullopt);

  EXPECT_EQ(format_text("12345-6789", zip_blank), "12345-6789");
  EXPECT_EQ(format_text("12345 6789", zip), "12345-6789");  // literals come from the pattern
  EXPECT_EQ(format_text("", zip), "     -    ");
  EXPECT_EQ(format_text("", zip_blank), "          ");
  // A field holding just the pattern's literals counts as empty, so the closing "b" blanks the "-"
  // as well.
  EXPECT_EQ(format_text("     -    ", zip_blank), "          ");
  EXPECT_EQ(format_text("(555) 123-4567", "p(###) ###-####pb"), "(555) 123-4567");
}

TEST(DateTimePicture, ShowsDayAndTimeNumbers) {
  const int32_t day = *date_number(1993, 5, 17);
  EXPECT_EQ(format_number(day, "d1"), "05/17/93");
  EXPECT_EQ(format_number(*date_number(2007, 12, 1), "d1"), "12/01/07");
  // Number 0 stands for no date or no time and gives blanks of the full width. That works for
  // times because midnight is number 1.
  EXPECT_EQ(format_number(0, "d1"), "        ");
  // Seconds are cut off, not rounded: 09:05:59.99 stays 09:05.
  EXPECT_EQ(format_number(*time_number(9, 5, 59, 99), "t1"), "09:05");
  EXPECT_EQ(format_number(*time_number(23, 59, 0), "t1"), "23:59");
  EXPECT_EQ(format_number(0, "t1"), "     ");
}

// The result is an integer scaled by the picture's places: "1,234.5" under two places gives
// 123450, and "$1,000" under none gives 1000. Text that the picture could not hold is refused
// rather than rounded or cut: "1.234" has a place too many for "n7.2", and "12345" a digit more
// than its four whole ones. A minus needs the sign flag. Empty text is 0.
TEST(NumberEntry, TypedTextGivesTheValueOrIsRefused) {
  struct Case {
    const char* typed;
    const char* picture;
    std::optional<int64_t> scaled;
  };
  const std::vector<Case> cases = {
      {"1,234.5", "n9.2", 123450},
      {"9999.99", "n7.2", 999999},
      {"  42.1 ", "n6.2", 4210},
      {"", "n3", 0},
      {"101", "n3", 101},
      {"-5", "n-8.2", -500},
      {"$1,000", "n$13.0", 1000},
      {"-5", "n7.2", std::nullopt},
      {"12345", "n7.2", std::nullopt},
      {"1000", "n6.2", std::nullopt},
      {"1.234", "n7.2", std::nullopt},
      {"abc", "n4", std::nullopt},
      {"1000", "n3", std::nullopt},
      {"99999.99", "n-8.2", std::nullopt},
      // A "," only between groups of three whole digits.
      {"1,234,567", "n9", 1234567},
      {"-7,450.5", "n-9.2", -745050},
      {"3,66", "n9.2", std::nullopt},  // a decimal comma is no separator
      {"7,45", "n9.2", std::nullopt},
      {"1234,567", "n9", std::nullopt},
      {",450", "n9", std::nullopt},
      {"7,,450", "n9", std::nullopt},
      {"7,450,", "n9", std::nullopt},
      {"7.450,5", "n9.3", std::nullopt},
      {"7,4500", "n9", std::nullopt},
      {"7,45 ", "n9", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_number_entry(c.typed, *parse_picture(c.picture)), c.scaled)
        << c.typed << " in " << c.picture;
  }
  EXPECT_EQ(parse_number_entry("5", *parse_picture("s5")), std::nullopt);
}

// This check is looser than parse_number_entry(), as it judges text still being typed. "7,4"
// passes because it can grow into "7,450", but "3,66." has closed its group after two digits. A
// group once begun counts in full: "123,4" would need six whole digits where the picture has five.
TEST(NumberEntry, TypingMayStopInsideAGroupOfThousandsOnly) {
  const Picture p = *parse_picture("n_8.2");  // five whole digits
  for (const char* start : {"7,", "7,4", "7,45", "7,450", "7,450.2", "12,3"}) {
    EXPECT_TRUE(starts_number_entry(start, p)) << start;
  }
  for (const char* wrong : {"3,66.", "7,4500", ",", "123,4", "7,45 x", "7.4,"}) {
    EXPECT_FALSE(starts_number_entry(wrong, p)) << wrong;
  }
}

}  // namespace
}  // namespace platform
