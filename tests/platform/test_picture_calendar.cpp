/*
 * Checks the conversions between calendar dates or clock times and the plain numbers that stand
 * for them, along with their texts. Dates or times that do not exist give an empty result, while
 * the text functions answer numbers out of range with blanks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/calendar.h"

namespace platform {
namespace {

TEST(Calendar, DayNumbersCountFromTheFirstOf1900) {
  EXPECT_EQ(date_number(1900, 1, 1), 1);
  EXPECT_EQ(date_number(1900, 3, 1), 60);  // 1900 is no leap year
  EXPECT_EQ(*date_number(2000, 3, 1) - *date_number(2000, 2, 28), 2);
  EXPECT_FALSE(date_number(1900, 2, 29));
  EXPECT_FALSE(date_number(1993, 4, 31));
  EXPECT_FALSE(date_number(1993, 13, 1));
  EXPECT_FALSE(date_number(1899, 12, 31));
  EXPECT_FALSE(date_of(0));
  // The round trip samples every 37th day up to January 2119.
  for (int32_t n = 1; n < 80000; n += 37) {
    const CalendarDate d = *date_of(n);
    EXPECT_EQ(date_number(d.year, d.month, d.day), n);
  }
}

TEST(Calendar, TimeNumbersAndTexts) {
  EXPECT_EQ(time_number(0, 0, 0), 1);
  // A day has 24 * 60 * 60 * 100 = 8640000 hundredths, numbered from 1.
  EXPECT_EQ(time_number(23, 59, 59, 99), 8640000);
  EXPECT_FALSE(time_number(24, 0, 0));
  EXPECT_EQ(time_text(8640000), "23:59");
  EXPECT_EQ(time_text(8640001), "     ");
  EXPECT_EQ(date_text(-3), "        ");
}

TEST(Calendar, ParsesTypedDates) {
  struct Case {
    const char* text;
    std::optional<int32_t> day;
  };
  // Two-digit years from 50 belong to the 1900s, those below to the 2000s. Empty text is day 0,
  // not an error.
  const std::vector<Case> cases = {
      {"5/17/93", date_number(1993, 5, 17)},
      {" 05/17/1993 ", date_number(1993, 5, 17)},
      {"1/1/49", date_number(2049, 1, 1)},
      {"1/1/50", date_number(1950, 1, 1)},
      {"", 0},
      {"2/30/93", std::nullopt},
      {"13/1/93", std::nullopt},
      {"5/17/993", std::nullopt},
      {"5-17-93", std::nullopt},
      {"5/17/93x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_date_text(c.text), c.day) << c.text;
}

}  // namespace
}  // namespace platform
