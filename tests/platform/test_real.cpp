/*
 * Checks the arithmetic that the number code builds on: an extended type with a 64-bit mantissa
 * whose results are cut toward zero, comparisons with a tolerance, conversions to integers, and
 * the reporting of floating-point faults. Many expected values hold only in that rounding mode and
 * precision, so a change to either shows up here first. The fault tests work on the processor's
 * sticky flags: an operation raises them, and they stay up until check_fp_faults(),
 * clear_fp_faults() or a collector takes them away.
 */
#include "platform/real.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/decimal.h"

namespace platform {
namespace {

// Values that the compiler cannot see through, so the arithmetic under test
// runs on the FPU at run time.
Real runtime(Real x) {
  volatile Real v = x;
  return v;
}

// Keeps a result whose only purpose is the flag it raises.
void keep(Real x) {
  volatile Real sink = x;
  (void)sink;
}

TEST(ArithmeticMode, WholeQuotientComesOutJustBelowAndTruncates) {
  const Real three = runtime(3), fifteen = runtime(15), fifty = runtime(50);
  // 3 / 15 is 0.2, which has no exact binary form and is cut to just below. Times 50 it stays just
  // below 10, so truncation gives 9. The order of the operations matters: 3 * 50 / 15 would be
  // exactly 10.
  const Real product = three / fifteen * fifty;
  EXPECT_LT(product, 10.0L);
  EXPECT_EQ(real_int(product), 9.0L);
  EXPECT_EQ(to_long(product), 9);
}

TEST(ArithmeticMode, StoreIntoDoubleCutsTowardZero) {
  // 2/3 rounded to nearest would end in ...556; toward zero it ends in ...555.
  const double two_thirds = static_cast<double>(runtime(2) / runtime(3));
  EXPECT_EQ(std::bit_cast<uint64_t>(two_thirds), 0x3FE5555555555555ULL);
  const double one_third = static_cast<double>(runtime(1) / runtime(3));
  EXPECT_EQ(std::bit_cast<uint64_t>(one_third), 0x3FD5555555555555ULL);
  // The negative value has the same last digits as the positive one. Rounding down instead of
  // toward zero would end it in ...556.
  const double minus_two_thirds = static_cast<double>(runtime(-2) / runtime(3));
  EXPECT_EQ(std::bit_cast<uint64_t>(minus_two_thirds), 0xBFE5555555555555ULL);
}

// With 64 bits of mantissa, 2^-63 is the last bit of a number at 1, so adding it shows. 2^-64
// falls below that bit and is cut off.
TEST(ArithmeticMode, ComputesWithA64BitMantissa) {
  const Real one = runtime(1);
  EXPECT_NE(one + std::ldexp(one, -63), one);
  EXPECT_EQ(one + std::ldexp(one, -64), one);
}

TEST(RealComparison, TenPercentAboveFourHundredIsFourHundredForty) {
  // 1.10 read from a decimal is just below 1.1, so the product falls short.
  const Real limit = scaled_to_real(110, 2) * runtime(400);
  // The limit is a hair under 440, so a plain <= would refuse a typed 440. The tolerant
  // comparisons count the two as equal, which makes "less or equal" true and "greater" false.
  const Real typed = runtime(440);
  ASSERT_LT(limit, typed);
  EXPECT_TRUE(real_le(typed, limit));
  EXPECT_TRUE(real_eq(typed, limit));
  EXPECT_FALSE(real_gt(typed, limit));
  EXPECT_FALSE(real_lt(limit, typed));
}

// The tolerance is relative to the size of the values. At 1, a gap of 2^-52 is equal and one of
// 2^-49 is not; at 1e300 the same proportion holds. Against 0 even 2^-100 differs, because the gap
// is as large as the value itself. NaN equals nothing, itself included.
TEST(RealComparison, EqualityWithinTwoToTheFiftyTimesSmaller) {
  const Real one = runtime(1);
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  struct Case {
    Real a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {0, 0, true},
      {0.0L, -0.0L, true},
      {one, one + std::ldexp(one, -52), true},
      {one, one + std::ldexp(one, -49), false},
      {-one, -one - std::ldexp(one, -52), true},
      {0, std::ldexp(one, -100), false},
      {1e300L, 1e300L * (1 + std::ldexp(one, -55)), true},
      {nan, nan, false},
      {nan, one, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_eq(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(real_ne(c.a, c.b), !c.equal) << c.a << " vs " << c.b;
  }
  EXPECT_TRUE(real_lt(one, one + std::ldexp(one, -40)));
  EXPECT_FALSE(real_lt(one, one + std::ldexp(one, -60)));
  // The left side is smaller by 2^-60, which is within the tolerance, so "greater or equal" holds
  // and "less" does not.
  EXPECT_TRUE(real_ge(one, one + std::ldexp(one, -60)));
  EXPECT_FALSE(real_le(nan, one));
  EXPECT_FALSE(real_ge(nan, one));
}

// The remainder takes the sign of the divisor, unlike the % of C++: -1 MOD 12 is 11, not -1, and 5
// MOD -3 is -1, not 2. The integer and Real versions are held to the same table.
TEST(WholePartAndRemainder, IntTruncatesAndModTakesTheDivisorsSign) {
  EXPECT_EQ(real_int(runtime(-2.75L)), -2.0L);
  EXPECT_EQ(real_int(runtime(2.75L)), 2.0L);
  struct Case {
    long a, b, mod;
  };
  const std::vector<Case> cases = {
      {13, 12, 1},   {12, 12, 0}, {24, 12, 0},  {-1, 12, 11},
      {-13, 12, 11}, {5, -3, -1}, {-5, -3, -2}, {0, 7, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mod_long(c.a, c.b), c.mod) << c.a << " MOD " << c.b;
    EXPECT_EQ(real_mod(runtime(c.a), runtime(c.b)), static_cast<Real>(c.mod))
        << c.a << " MOD " << c.b;
  }
  // Both calls would be undefined with a bare %: division by zero, and a quotient one beyond the
  // largest long. The functions answer 0 instead.
  EXPECT_EQ(mod_long(7, 0), 0);
  EXPECT_EQ(mod_long(std::numeric_limits<long>::min(), -1), 0);
}

TEST(IntegerConversion, TruncatesAndRefusesWhatDoesNotFit) {
  const Real inf = std::numeric_limits<Real>::infinity();
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  EXPECT_EQ(to_long(runtime(-7.9L)), -7);
  // The fraction is cut before the range is checked, so 2147483647.9 still fits and 2147483648.0
  // does not. The lower end reaches one further: -2147483648.9 becomes INT32_MIN.
  EXPECT_EQ(to_long(2147483647.9L), INT32_MAX);
  EXPECT_EQ(to_long(-2147483648.9L), INT32_MIN);
  EXPECT_EQ(to_long(2147483648.0L), std::nullopt);
  EXPECT_EQ(to_long(-2147483649.0L), std::nullopt);
  EXPECT_EQ(to_short(32767.99L), 32767);
  EXPECT_EQ(to_short(-32768.5L), -32768);
  EXPECT_EQ(to_short(32768.0L), std::nullopt);
  // The 64-bit mantissa holds both limits exactly, so the test can tell -2^63, which fits, from
  // 2^63, which is one too many.
  EXPECT_EQ(to_int64(-9223372036854775808.0L), INT64_MIN);
  EXPECT_EQ(to_int64(9223372036854775808.0L), std::nullopt);
  for (const Real bad : {inf, -inf, nan}) {
    EXPECT_EQ(to_short(bad), std::nullopt);
    EXPECT_EQ(to_long(bad), std::nullopt);
    EXPECT_EQ(to_int64(bad), std::nullopt);
  }
}

TEST(PowersAndRoots, ComputeInTheCurrentMode) {
  EXPECT_EQ(real_pow_int(runtime(2), 10), 1024.0L);
  EXPECT_EQ(real_pow_int(runtime(2), -2), 0.25L);
  EXPECT_EQ(real_pow_int(runtime(7), 0), 1.0L);
  EXPECT_EQ(real_sqrt(runtime(144)), 12.0L);
  // sqrt(2) toward zero is the extended real just below the nearest one.
  const Real root = real_sqrt(runtime(2));
  // Since the root is cut toward zero, its square cannot exceed 2. A root rounded up could.
  EXPECT_LE(root * root, 2.0L);
  // General powers are compared with the tolerance, as their last bits need not be exact, while
  // the integer powers above must match exactly.
  EXPECT_TRUE(real_eq(real_pow(runtime(2.71828182846L), runtime(1)), 2.71828182846L));
  EXPECT_TRUE(real_eq(real_pow(runtime(9), runtime(0.5L)), 3.0L));
}

// The flags outlive a test, so they are cleared on both sides of it. The reporters set below refer
// to local variables of the test body, so TearDown removes them once the body has ended.
class FpFaultsTest : public testing::Test {
 protected:
  void SetUp() override { clear_fp_faults(); }
  void TearDown() override {
    set_fp_fault_reporter(nullptr);
    clear_fp_faults();
  }
};

TEST_F(FpFaultsTest, DivisionByZeroZeroByZeroAndOverflowRaiseTheirFlags) {
  const Real quotient = runtime(1) / runtime(0);
  EXPECT_TRUE(std::isinf(quotient));
  FpFaults faults = read_fp_faults();
  EXPECT_TRUE(faults.divide_by_zero);
  EXPECT_FALSE(faults.invalid);

  // Flags add up until cleared. Without this, the divide_by_zero raised above would still be set
  // after 0 / 0, which raises invalid.
  clear_fp_faults();
  EXPECT_TRUE(std::isnan(runtime(0) / runtime(0)));
  faults = read_fp_faults();
  EXPECT_TRUE(faults.invalid);
  EXPECT_FALSE(faults.divide_by_zero);

  clear_fp_faults();
  const Real largest = runtime(LDBL_MAX);
  // The result looks like an ordinary number, so the overflow flag is the one sign that the true
  // value was lost.
  EXPECT_EQ(largest * runtime(2), LDBL_MAX);  // toward zero: no infinity
  faults = read_fp_faults();
  EXPECT_TRUE(faults.overflow);
  EXPECT_TRUE(faults.any());

  clear_fp_faults();
  EXPECT_FALSE(read_fp_faults().any());
}

// check_fp_faults() looks at the flags, passes any that are raised to the reporter and clears
// them. The first call finds none and must not report, which the count of one confirms.
TEST_F(FpFaultsTest, CheckReportsOnceOutsideACollector) {
  std::vector<FpFaults> reported;
  set_fp_fault_reporter([&](const FpFaults& f) { reported.push_back(f); });
  EXPECT_FALSE(check_fp_faults());
  keep(runtime(1) / runtime(0));
  EXPECT_TRUE(check_fp_faults());
  EXPECT_FALSE(check_fp_faults());  // flags were cleared
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_TRUE(reported[0].divide_by_zero);
}

// Collectors nest like the scopes that hold them. The outer one sets aside the earlier invalid
// flag and starts clean; the inner one catches the division by zero and hands it to the outer one
// as it ends; the overflow then joins it there. When the outer one ends, its own faults are
// dropped and the invalid flag is put back, ready for the next check to report.
TEST_F(FpFaultsTest, CollectorsGatherNestedFaultsAndKeepThemFromTheReporter) {
  int reports = 0;
  set_fp_fault_reporter([&](const FpFaults&) { ++reports; });
  keep(runtime(0) / runtime(0));  // raised before the run
  {
    FpFaultCollector run;
    EXPECT_FALSE(run.faults().any());  // earlier flags set aside
    {
      FpFaultCollector inner;
      keep(runtime(1) / runtime(0));
      EXPECT_TRUE(inner.faults().divide_by_zero);
      // The division by zero is raised at this point, yet the check returns false, because the
      // collector's owner is the one to deal with it.
      EXPECT_FALSE(check_fp_faults());  // inside a collector: no report
    }
    keep(runtime(LDBL_MAX) * runtime(4));
    const FpFaults collected = run.faults();
    EXPECT_TRUE(collected.divide_by_zero);  // handed on by the inner one
    EXPECT_TRUE(collected.overflow);
    EXPECT_FALSE(collected.invalid);
  }
  EXPECT_EQ(reports, 0);
  // The run's own faults were its owner's; the earlier one comes back.
  const FpFaults after = read_fp_faults();
  EXPECT_TRUE(after.invalid);
  EXPECT_FALSE(after.divide_by_zero);
  EXPECT_FALSE(after.overflow);
  EXPECT_TRUE(check_fp_faults());
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace platform
