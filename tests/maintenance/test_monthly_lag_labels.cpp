/*
 * Checks the labels of a month X and of the three months before it, made from a running month
 * number and the year of X. Number 1 is January 1965, so the number modulo 12 gives the month,
 * with 0 for December. The first test covers names and years around January, the second the names
 * for all twelve remainders.
 */
#include <gtest/gtest.h>

#include "maintenance/monthly_lag_labels.h"

namespace drav {
namespace {

struct LagCase {
  int32_t number, year;
  const char *x3, *x2, *x1, *x;
  int32_t year_x3, year_x2, year_x1;
};

TEST(MonthLagLabels, NamesAndYearsAroundTheTurnOfTheYear) {
  const LagCase cases[] = {
      {313, 1991, "Oct", "Nov", "Dec", "Jan", 1990, 1990, 1990},  // January
      {314, 1991, "Nov", "Dec", "Jan", "Feb", 1990, 1990, 1991},  // February
      {315, 1991, "Dec", "Jan", "Feb", "Mar", 1990, 1991, 1991},  // March
      {316, 1991, "Jan", "Feb", "Mar", "Apr", 1991, 1991, 1991},  // April
      {312, 1990, "Sep", "Oct", "Nov", "Dec", 1990, 1990, 1990},  // December
      {1, 1965, "Oct", "Nov", "Dec", "Jan", 1964, 1964, 1964},
  };
  for (const LagCase& c : cases) {
    SCOPED_TRACE(c.number);
    const LagLabels labels = MonthLagLabels(c.number, c.year);
    EXPECT_EQ(labels.name_x3, c.x3);
    EXPECT_EQ(labels.name_x2, c.x2);
    EXPECT_EQ(labels.name_x1, c.x1);
    EXPECT_EQ(labels.name_x, c.x);
    EXPECT_EQ(labels.stored_name, c.x);
    EXPECT_EQ(labels.year_x, c.year);
    EXPECT_EQ(labels.year_x3, c.year_x3);
    EXPECT_EQ(labels.year_x2, c.year_x2);
    EXPECT_EQ(labels.year_x1, c.year_x1);
    EXPECT_EQ(labels.number_x, c.number);
    EXPECT_EQ(labels.number_x2, c.number - 2);
  }
}

TEST(MonthLagLabels, EveryRowStoresTheNameOfItsOwnMonth) {
  const char* names[] = {"Dec", "Jan", "Feb", "Mar", "Apr", "May",
                         "Jun", "Jul", "Aug", "Sep", "Oct", "Nov"};
  for (int32_t r = 0; r < 12; ++r) {
    // 24 is a December, so r is also the remainder and names starts with Dec. Years are not
    // compared here, so 1966 can stay fixed.
    const LagLabels labels = MonthLagLabels(24 + r, 1966);
    EXPECT_EQ(labels.stored_name, names[r]);
    // X - 1, X - 2 and X - 3 are the three names before X's.
    EXPECT_EQ(labels.name_x1, names[(r + 11) % 12]);
    // Adding 10 steps back two months without a negative index: r = 1 (Jan) gives 11, Nov.
    EXPECT_EQ(labels.name_x2, names[(r + 10) % 12]);
    EXPECT_EQ(labels.name_x3, names[(r + 9) % 12]);
  }
}

}  // namespace
}  // namespace drav
