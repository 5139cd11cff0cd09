/*
 * Checks how JudgeEntry rates a typed value (first argument) against the one of the month before
 * (second argument). A value up to ten percent either way is accepted, one beyond that is out of
 * range, and a typed zero asks for the previous value. Field makes both from scaled integers, so
 * 40000 stands for 400.00.
 */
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
      {43999, EntryVerdict::kAccepted},   {36001, EntryVerdict::kAccepted},
      {44000, EntryVerdict::kAccepted},   {36000, EntryVerdict::kAccepted},
      {40000, EntryVerdict::kAccepted},   {44001, EntryVerdict::kOutOfRange},
      {35999, EntryVerdict::kOutOfRange}, {0, EntryVerdict::kTakePrevious},
      {1, EntryVerdict::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(JudgeEntry(Field(c.typed), Field(40000)), c.verdict);
  }
}

TEST(JudgeEntry, BoundsOfSmallRatesPass) {
  // 1.1 x 5.00 and 0.9 x 5.00 are not exact in binary: the bounds still pass.
  EXPECT_EQ(JudgeEntry(Field(550), Field(500)), EntryVerdict::kAccepted);
  EXPECT_EQ(JudgeEntry(Field(450), Field(500)), EntryVerdict::kAccepted);
  // One hundredth past a bound must already warn, so any allowance for binary rounding has to stay
  // below 0.01.
  EXPECT_EQ(JudgeEntry(Field(551), Field(500)), EntryVerdict::kOutOfRange);
  EXPECT_EQ(JudgeEntry(Field(449), Field(500)), EntryVerdict::kOutOfRange);
}

TEST(JudgeEntry, WithoutAPreviousValueEveryEntryWarns) {
  EXPECT_EQ(JudgeEntry(Field(12345), 0), EntryVerdict::kOutOfRange);
  EXPECT_EQ(JudgeEntry(Field(1), 0), EntryVerdict::kOutOfRange);
  // Zero must be recognised before the band is tried: around a previous value of 0 it would
  // otherwise lie inside.
  EXPECT_EQ(JudgeEntry(0, 0), EntryVerdict::kTakePrevious);
}

}  // namespace
}  // namespace drav
