#include <gtest/gtest.h>

#include "maintenance/monthly_entry_rule.h"
#include "platform/decimal.h"

namespace drav {
namespace {

using platform::scaled_to_real;

// Values as the form reads them from two-place fields.
platform::Real Field(int64_t scaled) { return scaled_to_real(scaled, 2); }

TEST(JudgeEntry, TenPercentBandAroundTheMonthBefore) {
  struct Case {
    int64_t typed;
    EntryVerdict verdict;
  } const cases[] = {
      {43999, EntryVerdict::accepted},     {36001, EntryVerdict::accepted},
      {44000, EntryVerdict::accepted},     {36000, EntryVerdict::accepted},
      {40000, EntryVerdict::accepted},     {44001, EntryVerdict::out_of_range},
      {35999, EntryVerdict::out_of_range}, {0, EntryVerdict::take_previous},
      {1, EntryVerdict::out_of_range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(JudgeEntry(Field(c.typed), Field(40000)), c.verdict);
  }
}

TEST(JudgeEntry, BoundsOfSmallRatesPass) {
  // 1.1 x 5.00 and 0.9 x 5.00 are not exact in binary: the bounds still pass.
  EXPECT_EQ(JudgeEntry(Field(550), Field(500)), EntryVerdict::accepted);
  EXPECT_EQ(JudgeEntry(Field(450), Field(500)), EntryVerdict::accepted);
  EXPECT_EQ(JudgeEntry(Field(551), Field(500)), EntryVerdict::out_of_range);
  EXPECT_EQ(JudgeEntry(Field(449), Field(500)), EntryVerdict::out_of_range);
}

TEST(JudgeEntry, WithoutAPreviousValueEveryEntryWarns) {
  EXPECT_EQ(JudgeEntry(Field(12345), 0), EntryVerdict::out_of_range);
  EXPECT_EQ(JudgeEntry(Field(1), 0), EntryVerdict::out_of_range);
  EXPECT_EQ(JudgeEntry(0, 0), EntryVerdict::take_previous);
}

}  // namespace
}  // namespace drav
