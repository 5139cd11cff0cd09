/*
 * Checks packed decimals, their rounding and their text forms against known bytes, integers and
 * strings. A Real goes in through store(), which rounds it to the declared places and packs it
 * into bcd; it comes back through scaled() as an integer count of the last place, or through
 * value() as a Real. The cases start with the byte layout, go on to rounding and refusal, and end
 * with text, so a layout failure is best settled first. Inputs pass through runtime() where the
 * arithmetic has to happen while the program runs.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

// The volatile read keeps the compiler from folding the arithmetic into a constant under its own
// rounding. Tests that need a quotient just below a half depend on the division being done at run
// time.
Real runtime(Real x) {
  volatile Real v = x;
  return v;
}

// Copies into std::array so that EXPECT_EQ compares contents rather than addresses. N is part of
// the type, so an expected value of the wrong length does not compile.
template <std::size_t N>
std::array<uint8_t, N> bytes_of(const uint8_t (&bcd)[N]) {
  std::array<uint8_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = bcd[i];
  return out;
}

TEST(DecimalBytes, StoreWritesPackedBcdWithSignNibble) {
  struct Case {
    int64_t scaled;
    std::array<uint8_t, 4> bytes;
  };
  // Seven digits and a sign nibble make eight nibbles, or four bytes. For -235, which is -2.35,
  // the sign nibble is 8 and the digits 0000235 follow, giving 80 00 02 35.
  const std::vector<Case> cases = {
      {1234567, {0x01, 0x23, 0x45, 0x67}},  {-235, {0x80, 0x00, 0x02, 0x35}},
      {0, {0x00, 0x00, 0x00, 0x00}},        {9999999, {0x09, 0x99, 0x99, 0x99}},
      {-9999999, {0x89, 0x99, 0x99, 0x99}}, {100, {0x00, 0x00, 0x01, 0x00}},
  };
  for (const auto& c : cases) {
    Decimal<7, 2> d{};
    ASSERT_EQ(d.store_scaled(c.scaled), StoreStatus::kOk);
    EXPECT_EQ(bytes_of(d.bcd), c.bytes) << c.scaled;
    EXPECT_EQ(d.scaled(), c.scaled);
  }
  Decimal<5, 2> small{};
  ASSERT_EQ(small.store(runtime(-999.99L)), StoreStatus::kOk);
  EXPECT_EQ(bytes_of(small.bcd), (std::array<uint8_t, 3>{0x89, 0x99, 0x99}));
}

TEST(DecimalBytes, AnyNonzeroSignNibbleReadsAsNegative) {
  // The low half of the first byte is already the first digit, so OR-ing in 0x01 leaves the sign
  // alone: 0x30 gives 31 23 45, read as minus 12345.
  for (const uint8_t sign : {0x10, 0x30, 0x80, 0xF0}) {
    const Decimal<5, 2> d{{static_cast<uint8_t>(sign | 0x01), 0x23, 0x45}};
    EXPECT_EQ(d.scaled(), -12345) << int(sign);
  }
  const Decimal<5, 2> minus_zero{{0x80, 0x00, 0x00}};
  const Decimal<5, 2> zero{{0x00, 0x00, 0x00}};
  EXPECT_EQ(minus_zero.scaled(), 0);
  // The bytes differ but the values are equal, so equality has to go by value and not by comparing
  // bytes.
  EXPECT_TRUE(minus_zero == zero);
  const Decimal<5, 2> one_hundredth{{0x00, 0x00, 0x01}};
  EXPECT_FALSE(one_hundredth == zero);
}

TEST(DecimalBytes, HighestAndCleared) {
  Decimal<7, 2> d{};
  d.set_highest();
  EXPECT_EQ(bytes_of(d.bcd), (std::array<uint8_t, 4>{0x09, 0x99, 0x99, 0x99}));
  EXPECT_EQ(d.scaled(), 9999999);
  d.clear();
  EXPECT_EQ(bytes_of(d.bcd), (std::array<uint8_t, 4>{}));
  Decimal<5, 2> damaged{{0x0F, 0xAB, 0x12}};  // digit nibbles above 9
  // The nibbles are 0, F, A, B, 1, 2: a plus sign, three digits read as 9, then 1 and 2.
  EXPECT_EQ(damaged.scaled(), 99912);
}

// Nibble n of the packed form: n = 0 the sign, n = 1.. the digits, most
// significant first; even nibbles are high halves.
uint8_t nibble(const uint8_t* bytes, int n) {
  // With bytes 01 23, n = 2 gives the high half of byte 1, which is 2, and n = 3 its low half, 3.
  const uint8_t byte = bytes[n / 2];
  return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

TEST(DecimalBytes, EveryWidthFollowsTheNibbleLayout) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(17);
  // Only odd digit counts are tried: together with the sign nibble they fill whole bytes.
  for (int digits = 1; digits <= 17; digits += 2) {
    const int64_t limit = static_cast<int64_t>(power_of_ten(digits));
    // Seventeen digits use 9 bytes, so the 10-byte buffer keeps at least one spare byte to show a
    // write past the end.
    const std::size_t used = static_cast<std::size_t>(digits + 1) / 2;
    std::vector<int64_t> values = {0, 1, -1, limit - 1, -(limit - 1)};
    for (int i = 0; i < 200; ++i) {
      const int64_t n = static_cast<int64_t>(random() % static_cast<uint64_t>(limit));
      values.push_back(random() & 1 ? -n : n);
    }
    for (const int64_t n : values) {
      std::array<uint8_t, 10> bytes;
      // The filler makes an untouched byte recognisable, both inside the number and after it.
      bytes.fill(0xEE);
      encode_bcd(bytes.data(), digits, n);
      EXPECT_EQ(nibble(bytes.data(), 0), n < 0 ? 8 : 0);
      uint64_t rest = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
      // Digits are peeled off from the least significant end, so the check starts at the last
      // nibble and works back to the first digit.
      for (int d = digits; d >= 1; --d, rest /= 10) {
        ASSERT_EQ(nibble(bytes.data(), d), rest % 10) << n;
      }
      for (std::size_t i = used; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0xEE) << "written past";
      EXPECT_EQ(decode_bcd(bytes.data(), digits), n);
    }
    // Damaged bytes: any nibble above 9 reads as 9, any sign nibble as minus.
    for (int i = 0; i < 200; ++i) {
      std::array<uint8_t, 10> bytes;
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
      // The expected value is built digit by digit through nibble(), independently of decode_bcd.
      // A nonzero sign nibble before all-zero digits still gives 0.
      int64_t expected = 0;
      for (int d = 1; d <= digits; ++d) {
        expected = expected * 10 + std::min<int>(nibble(bytes.data(), d), 9);
      }
      if (nibble(bytes.data(), 0) != 0) expected = -expected;
      ASSERT_EQ(decode_bcd(bytes.data(), digits), expected);
    }
  }
}

TEST(DecimalStore, HalvesGoUpAtTheDeclaredPlaces) {
  struct Case {
    Real x;
    int64_t scaled;
  };
  const Real one = runtime(1);
  // Halves go towards plus infinity, not away from zero: 2.345 becomes 235 but -2.345 becomes
  // -234, and -0.005 becomes 0. Just past the half, -0.0051 goes to -1.
  const std::vector<Case> cases = {
      {runtime(2.345L), 235},
      {runtime(-2.345L), -234},
      {one / 3, 33},
      {one * 2 / 3, 67},
      {-one * 2 / 3, -67},
      {runtime(0.005L), 1},
      {runtime(-0.005L), 0},
      {runtime(-0.0051L), -1},
      {runtime(412.125L), 41213},  // exact halves
      {runtime(-1.125L), -112},
      {runtime(999.994999L), 99999},
      {runtime(1e-30L), 0},
      {runtime(-1e-30L), 0},
      // read back just below their value, stored back unchanged
      {scaled_to_real(235, 2), 235},
      {scaled_to_real(-703, 2), -703},
  };
  for (const auto& c : cases) {
    Decimal<5, 2> d{};
    EXPECT_EQ(d.store(c.x), StoreStatus::kOk) << c.x;
    EXPECT_EQ(d.scaled(), c.scaled) << c.x;
  }
}

TEST(DecimalStore, ComputedValuesJustBelowAHalfStillRoundUp) {
  // A six-month mean of 7.00 x 5 and 7.03: 7.005, computed just below it.
  std::vector<Decimal<5, 2>> months(6);
  for (auto& m : months) ASSERT_EQ(m.store(runtime(7)), StoreStatus::kOk);
  ASSERT_EQ(months[5].store_scaled(703), StoreStatus::kOk);
  Real sum = 0;
  for (const auto& m : months) sum += m.value();
  const Real mean = sum / 6;
  // Guards the premise: if the mean were not below the half, the store that follows would prove
  // nothing about values computed too low.
  ASSERT_LT(mean * 1000, 7005.0L);
  Decimal<5, 2> stored{};
  ASSERT_EQ(stored.store(mean), StoreStatus::kOk);
  EXPECT_EQ(stored.scaled(), 701);

  // A stock period from 400.00 to 420.00 with a 3.00 % dividend ends at
  // 106.5, computed just below it, and prints as 107.
  Decimal<7, 2> sp1{}, sp7{};
  Decimal<5, 2> dividend{};
  ASSERT_EQ(sp1.store(runtime(400)), StoreStatus::kOk);
  ASSERT_EQ(sp7.store(runtime(420)), StoreStatus::kOk);
  ASSERT_EQ(dividend.store(runtime(3)), StoreStatus::kOk);
  // 420 / 400 - 1 is 5 %, plus half of the 3 % dividend makes 6.5, so 100 grows to 106.5.
  const Real r = (sp7.value() / sp1.value() - 1) * 100 + dividend.value() / 2;
  const Real end_value = runtime(100) * (1 + r / 100);
  ASSERT_LT(end_value, 106.5L);
  Decimal<15, 0> whole{};
  ASSERT_EQ(whole.store(end_value), StoreStatus::kOk);
  EXPECT_EQ(whole.scaled(), 107);
}

TEST(DecimalStore, RoundsToFifteenSignificantDigitsFirst) {
  // 1.0000000000000049 has 17 significant digits; its 15-digit form is 1.
  const Real x = runtime(1) + runtime(49) / runtime(1e16L);
  // Scaled directly to 15 places, x would be 1000000000000004.9 and round to a number ending in 5.
  // Cutting to 15 significant digits first gives exactly 1.
  EXPECT_EQ(round_to_places(x, 15), 1'000'000'000'000'000);
  EXPECT_EQ(round_to_places(x, 14), 100'000'000'000'000);
  EXPECT_EQ(round_to_places(runtime(123456789012345.6L), 0), 123456789012346);
  // The digit limit applies to whole numbers too: the sixteenth digit, 6, is rounded away and
  // replaced by 0.
  EXPECT_EQ(round_to_places(runtime(1234567890123456.0L), 0), 1234567890123460);
}

TEST(DecimalStore, EveryFiveDigitValueSurvivesReadAndStore) {
  Decimal<5, 2> d{};
  // Covers the whole range of the type. The value read may lie just below the stored decimal, and
  // storing it again must not lose a hundredth.
  for (int64_t n = -99999; n <= 99999; ++n) {
    ASSERT_EQ(d.store_scaled(n), StoreStatus::kOk);
    const Real read = d.value();
    ASSERT_EQ(d.store(read), StoreStatus::kOk);
    ASSERT_EQ(d.scaled(), n);
  }
}

TEST(DecimalStore, RefusesWhatDoesNotFitAndKeepsTheOldValue) {
  const Real inf = std::numeric_limits<Real>::infinity();
  struct Case {
    Real x;
    StoreStatus status;
  };
  const std::vector<Case> cases = {
      {runtime(1000), StoreStatus::kOverflow},
      {runtime(999.995L), StoreStatus::kOverflow},  // rounds to 1000.00
      {runtime(-1000), StoreStatus::kOverflow},
      {runtime(1e300L), StoreStatus::kOverflow},
      {inf, StoreStatus::kInvalid},
      {-inf, StoreStatus::kInvalid},
      {std::numeric_limits<Real>::quiet_NaN(), StoreStatus::kInvalid},
  };
  for (const auto& c : cases) {
    Decimal<5, 2> d{};
    // A recognisable old value is stored first, so that a refused store which still touched the
    // bytes would show.
    ASSERT_EQ(d.store_scaled(4242), StoreStatus::kOk);
    EXPECT_EQ(d.store(c.x), c.status) << c.x;
    EXPECT_EQ(d.scaled(), 4242) << c.x;
  }
  Decimal<5, 2> d{};
  EXPECT_EQ(d.store_scaled(100000), StoreStatus::kOverflow);
  EXPECT_EQ(d.store_scaled(-100000), StoreStatus::kOverflow);
  // 19 digits once rounded
  EXPECT_EQ(round_to_places(runtime(999999999999999999.0L), 0), std::nullopt);
  // At 2 places 1e16 scales to 10^18, which has 19 digits, while 1e15 scales to 10^17 and fits in
  // 18.
  EXPECT_EQ(round_to_places(runtime(1e16L), 2), std::nullopt);
  EXPECT_EQ(round_to_places(runtime(1e15L), 2), 100'000'000'000'000'000);
}

TEST(DecimalText, WritesAndReadsScaledValues) {
  struct Case {
    int64_t scaled;
    int places;
    std::string text;
  };
  const std::vector<Case> cases = {
      {-1230, 2, "-12.30"}, {5, 2, "0.05"}, {-5, 2, "-0.05"},
      {7, 0, "7"},          {0, 2, "0.00"}, {123456789012345678, 0, "123456789012345678"},
  };
  for (const auto& c : cases) {
    // For -5 at 2 places the whole part is 0, so the minus sign cannot be taken from it and must
    // be written separately.
    EXPECT_EQ(decimal_text(c.scaled, c.places), c.text);
    EXPECT_EQ(parse_decimal(c.text, c.places), c.scaled) << c.text;
  }
}

TEST(DecimalText, ParsesTypedEntryAndRefusesJunk) {
  struct Case {
    std::string text;
    int places;
    std::optional<int64_t> scaled;
  };
  // Blank entry counts as zero, but a lone "." or "-" has no digit and is refused. Extra decimals
  // are refused, not rounded. The limit is 18 digits after scaling: 17 whole digits with 2 places
  // make 19 and fail, 16 with 2 pass.
  const std::vector<Case> cases = {
      {"12.3", 2, 1230},
      {" -0.05 ", 2, -5},
      {"+7", 2, 700},
      {"", 2, 0},
      {"   ", 2, 0},
      {"12.", 2, 1200},
      {".5", 2, 50},
      {"007.10", 2, 710},
      {"1.234", 2, std::nullopt},
      {"1,000", 2, std::nullopt},
      {"1e3", 0, std::nullopt},
      {"--1", 0, std::nullopt},
      {".", 2, std::nullopt},
      {"-", 2, std::nullopt},
      {"1.2.3", 2, std::nullopt},
      {"1 2", 0, std::nullopt},
      {"1234567890123456789", 0, std::nullopt},
      {"99999999999999999.99", 2, std::nullopt},
      {"999999999999999999", 0, 999999999999999999},
      {"9999999999999999.99", 2, 999999999999999999},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text, c.places), c.scaled) << c.text;
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RealText, FourteenSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    Real x;
    std::string text;
  };
  const Real one = runtime(1);
  // 99999999999999.6 has 15 digits; rounded to 14 it becomes 10^14, which switches to exponent
  // form. Small values switch between 0.0001 and 0.00001234. The last two cases lie beyond the
  // range of a double, so Real has to be wider.
  const std::vector<Case> cases = {
      {scaled_to_real(46645, 2), "466.45"},
      {scaled_to_real(600, 2), "6"},
      {scaled_to_real(14430, 2), "144.3"},
      {scaled_to_real(-1234567, 2), "-12345.67"},
      {scaled_to_real(5, 2), "0.05"},
      {0, "0"},
      {one / 3, "0.33333333333333"},
      {one * 2 / 3, "0.66666666666667"},
      {runtime(0.0001L), "0.0001"},
      {runtime(0.00001234L), "1.234e-05"},
      {runtime(99999999999999.0L), "99999999999999"},
      {runtime(99999999999999.6L), "1e+14"},
      {runtime(123456789012345678.0L), "1.2345678901235e+17"},
      {runtime(1e300L) * runtime(1e300L), "1e+600"},
      {runtime(-2.5e-4000L), "-2.5e-4000"},
  };
  for (const auto& c : cases) EXPECT_EQ(real_text(c.x), c.text);
  EXPECT_EQ(real_text(std::numeric_limits<Real>::quiet_NaN()), "NaN");
  EXPECT_EQ(real_text(-std::numeric_limits<Real>::infinity()), "-Inf");
}

}  // namespace
}  // namespace platform
