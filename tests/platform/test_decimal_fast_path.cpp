// round_real answers most inputs with 128-bit integer arithmetic and the rest
// through the exact decimal digits. Both must give the same result for every
// real; these tests compare them over hard cases and large deterministic
// pseudo-random sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/decimal.h"
#include "platform/decimal_exact.h"

namespace platform {
namespace {

constexpr int kLargestPlaces = kMaxDecimalDigits;

Real runtime(Real x) {
  volatile Real v = x;
  return v;
}

std::string describe(Real x) {
  unsigned char bytes[sizeof(Real)];
  std::memcpy(bytes, &x, sizeof bytes);
  char text[64];
  std::snprintf(text, sizeof text, "bits %02x%02x:%02x%02x%02x%02x%02x%02x%02x%02x", bytes[9],
                bytes[8], bytes[7], bytes[6], bytes[5], bytes[4], bytes[3], bytes[2], bytes[1],
                bytes[0]);
  return text + (" ~ " + real_text(x));
}

// Compares the paths for x at the given places and counts what it saw. The
// integer path must answer every finite real below 10^19 at 0..9 places.
class PathComparison {
 public:
  void check(Real x, int places) {
    ++compared_;
    const RoundedDecimal exact = detail::round_real_exact(x, places);
    const std::optional<RoundedDecimal> fast = detail::round_real_fast(x, places);
    const RoundedDecimal chosen = round_real(x, places);
    if (fast) ++answered_fast_;
    const bool covered = std::isfinite(x) && std::fabs(x) < 1e19L && places <= 9;
    const bool agree = chosen.status == exact.status && chosen.scaled == exact.scaled &&
                       (!fast || (fast->status == exact.status && fast->scaled == exact.scaled));
    if ((!agree || (covered && !fast)) && ++failures_ <= 10) {
      ADD_FAILURE() << describe(x) << " at " << places << " places: exact "
                    << static_cast<int>(exact.status) << "/" << exact.scaled << ", fast "
                    << (fast ? std::to_string(static_cast<int>(fast->status)) + "/" +
                                   std::to_string(fast->scaled)
                             : std::string("declined"))
                    << ", round_real " << static_cast<int>(chosen.status) << "/" << chosen.scaled;
    }
  }

  void check_all_places(Real x) {
    for (int places = 0; places <= kLargestPlaces; ++places) {
      check(x, places);
      check(-x, places);
    }
  }

  // x and its neighbours a few units in the last place away.
  void check_around(Real x, int places) {
    Real below = x, above = x;
    check(x, places);
    for (int step = 0; step < 3; ++step) {
      below = std::nextafter(below, -std::numeric_limits<Real>::infinity());
      above = std::nextafter(above, std::numeric_limits<Real>::infinity());
      check(below, places);
      check(above, places);
    }
  }

  int failures() const { return failures_; }
  long compared() const { return compared_; }
  long answered_fast() const { return answered_fast_; }

 private:
  int failures_ = 0;
  long compared_ = 0;
  long answered_fast_ = 0;
};

TEST(DecimalFastPath, AgreesWithExactDigitsOnHardCases) {
  const Real one = runtime(1);
  const Real seven = runtime(7);
  const Real largest = std::numeric_limits<Real>::max();
  const Real smallest_normal = std::numeric_limits<Real>::min();
  const std::vector<Real> values = {
      0,
      runtime(106.49999999999999999L),
      (seven * 5 + runtime(7.03L)) / 6,  // 7.005, computed just below it
      runtime(2.345L),
      runtime(0.005L),
      runtime(0.5L),
      runtime(1.5L),
      runtime(999.995L),
      one / 3,
      one * 2 / 3,
      // halves at the 15th digit, exact in binary
      runtime(123456789012345.5L),
      runtime(999999999999999.5L),
      runtime(100000000000000.5L),
      runtime(2469135780246913.0L),  // 16 digits ending in 3 -> ...10
      runtime(2469135780246915.0L),  // ending in 5 -> up
      // near 10^15 and 10^18 and 10^19
      runtime(1e15L),
      std::nextafter(runtime(1e15L), Real(0)),
      runtime(999999999999999.4L),
      runtime(1e18L),
      std::nextafter(runtime(1e18L), Real(0)),
      runtime(999999999999999999.0L),
      runtime(999999999999999499.0L),
      runtime(999999999999999500.0L),
      std::nextafter(runtime(1e19L), Real(0)),
      runtime(1e19L),
      runtime(18446744073709551615.0L),  // 2^64 - 1
      runtime(18446744073709551616.0L),  // 2^64
      // small
      runtime(1e-9L),
      runtime(5e-10L),
      runtime(4.9999999999999999e-10L),
      runtime(1e-12L),
      runtime(5e-13L),
      runtime(1e-13L),
      runtime(5e-19L),
      runtime(1e-19L),
      std::ldexp(one, -62),
      std::ldexp(one, -100),
      std::nextafter(std::ldexp(one, -100), Real(0)),
      smallest_normal,
      std::numeric_limits<Real>::denorm_min(),
      smallest_normal / 1024,  // subnormal
      largest,
      std::numeric_limits<Real>::infinity(),
      std::numeric_limits<Real>::quiet_NaN(),
  };
  PathComparison paths;
  for (const Real x : values) paths.check_all_places(x);
  EXPECT_EQ(paths.failures(), 0);

  // Results the paths must reach, not only share.
  EXPECT_EQ(round_to_places(runtime(106.49999999999999999L), 0), 107);
  EXPECT_EQ(round_to_places((seven * 5 + runtime(7.03L)) / 6, 2), 701);
  EXPECT_EQ(round_to_places(runtime(123456789012345.5L), 0), 123456789012346);
  EXPECT_EQ(round_to_places(-runtime(123456789012345.5L), 0), -123456789012346);
  EXPECT_EQ(round_to_places(runtime(2469135780246915.0L), 0), 2469135780246920);
  EXPECT_EQ(round_to_places(runtime(5e-10L), 9), 1);
  EXPECT_EQ(round_to_places(-runtime(5e-10L), 9), 0);
  EXPECT_EQ(round_to_places(runtime(999999999999999999.0L), 0), std::nullopt);
}

TEST(DecimalFastPath, AgreesWithExactDigitsOnRandomReals) {
  // Mantissas of 64 random bits (leading bit set) across binary exponents
  // from 2^-110 to 2^66, both signs, random places.
  std::mt19937_64 random(20270101);
  PathComparison paths;
  for (int i = 0; i < 600'000; ++i) {
    const uint64_t mantissa = random() | (uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 177) - 110 - 64;
    Real x = std::ldexp(static_cast<Real>(mantissa), exponent);
    if (random() & 1) x = -x;
    paths.check(x, static_cast<int>(random() % (kLargestPlaces + 1)));
  }
  EXPECT_EQ(paths.failures(), 0);
  EXPECT_GT(paths.answered_fast(), paths.compared() * 9 / 10);
}

TEST(DecimalFastPath, AgreesWithExactDigitsOnDecimalValuesAndTheirNeighbours) {
  std::mt19937_64 random(7005);
  PathComparison paths;
  const Real ten = runtime(10);
  auto power_of_ten_real = [&](int n) {
    Real p = 1;
    for (int i = 0; i < n; ++i) p *= ten;
    return p;
  };
  auto random_digits = [&](int digits) {
    return static_cast<int64_t>(random() % power_of_ten(digits));
  };

  for (int i = 0; i < 40'000; ++i) {
    const int places = static_cast<int>(random() % 10);
    const int digits = 1 + static_cast<int>(random() % kMaxDecimalDigits);

    // A stored decimal read back (just below its value, division rounds
    // toward zero) and stored again.
    const int64_t scaled = random_digits(digits);
    paths.check_around(scaled_to_real(scaled, places), places);

    // Exact halves at the places and their computed neighbours.
    const Real half_at_places =
        (static_cast<Real>(random_digits(digits > 17 ? 17 : digits)) * 2 + 1) /
        (2 * power_of_ten_real(places));
    paths.check_around(half_at_places, places);

    // Halves at the 15th significant digit, from 10^-20 to 10^20: exact
    // where 5^q fits the mantissa, otherwise the nearest below.
    const int64_t fifteen = 100'000'000'000'000 + random_digits(14) * 9;
    const int q = static_cast<int>(random() % 41) - 20;
    const Real odd_half = (static_cast<Real>(fifteen) * 2 + 1) / 2;
    const Real at_fifteenth =
        q >= 0 ? odd_half * power_of_ten_real(q) : odd_half / power_of_ten_real(-q);
    paths.check_around(at_fifteenth, static_cast<int>(random() % (kLargestPlaces + 1)));

    // Computed values: a mean of six decimals and a product of two.
    Real sum = 0;
    for (int m = 0; m < 6; ++m) sum += scaled_to_real(random_digits(5), 2);
    paths.check(sum / 6, places);
    paths.check(-sum / 6, places);
    paths.check(scaled_to_real(random_digits(7), 4) * scaled_to_real(random_digits(7), 2), places);
  }
  EXPECT_EQ(paths.failures(), 0);
}

}  // namespace
}  // namespace platform
