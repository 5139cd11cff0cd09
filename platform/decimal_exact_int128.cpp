// The store rule in 128-bit integer arithmetic on the real's own bits:
// |x| = m * 2^e with a 64-bit mantissa m, so |x| * 10^j = m * 5^j * 2^(j+e)
// is a shift of one 64 x 64-bit product when 5^j < 2^63 (j <= 27). Also
// round_real itself: this way first, the exact digits for what it declines.
#include <array>
#include <cstring>
#include <limits>

#include "platform/decimal_exact.h"

namespace platform::detail {

namespace {

static_assert(std::numeric_limits<Real>::digits == 64 &&
                  std::numeric_limits<Real>::max_exponent == 16384,
              "Real must be the x86 extended format");

constexpr uint64_t kLargestScaled = 999'999'999'999'999'999ULL;  // 18 digits
constexpr uint64_t kTenTo14 = 100'000'000'000'000ULL;
constexpr uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
constexpr uint64_t kTenTo19 = 10'000'000'000'000'000'000ULL;

constexpr int kLargestPowerOfFive = 27;  // m * 5^27 < 2^127
constexpr std::array<uint64_t, kLargestPowerOfFive + 1> kPowersOfFive = [] {
  std::array<uint64_t, kLargestPowerOfFive + 1> powers{};
  uint64_t p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 5;
  }
  return powers;
}();

// An x86 extended real: mantissa with its explicit leading bit, biased
// exponent (0x7FFF for NaN and infinity), sign.
struct ExtendedBits {
  uint64_t mantissa = 0;
  int biased_exponent = 0;
  bool negative = false;
};

ExtendedBits bits_of(const Real& x) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&x);
  ExtendedBits bits;
  uint16_t sign_and_exponent = 0;
  std::memcpy(&bits.mantissa, bytes, sizeof bits.mantissa);
  std::memcpy(&sign_and_exponent, bytes + 8, sizeof sign_and_exponent);
  bits.biased_exponent = sign_and_exponent & 0x7FFF;
  bits.negative = (sign_and_exponent >> 15) != 0;
  return bits;
}

// floor(m * 2^e * 10^j) and whether the fraction cut off is at least 1/2.
struct Truncated {
  unsigned __int128 whole = 0;
  bool half_or_more = false;
};

// For a mantissa with its leading bit set and e <= 0; nullopt where 128 bits
// do not hold the product (or the shift is outside what a digit count
// near the true one gives).
std::optional<Truncated> truncate_scaled(uint64_t m, int e, int j) {
  Truncated t;
  if (j >= 0) {
    if (j > kLargestPowerOfFive) return std::nullopt;
    const unsigned __int128 product =
        static_cast<unsigned __int128>(m) * kPowersOfFive[static_cast<std::size_t>(j)];
    const int shift = j + e;  // product * 2^shift; m >= 2^63 makes it negative
    if (shift >= 0 || shift < -127) return std::nullopt;
    const int s = -shift;
    t.whole = product >> s;
    t.half_or_more = ((product >> (s - 1)) & 1U) != 0;
    return t;
  }
  // m * 2^e / 10^-j, for |x| of 16 to 19 digits: -j <= 5 and -e <= 20 keep
  // the divisor below 2^38.
  if (-j > 5 || -e > 20) return std::nullopt;
  const uint64_t divisor = power_of_ten(-j) << -e;
  const uint64_t remainder = m % divisor;
  t.whole = m / divisor;
  t.half_or_more = 2 * remainder >= divisor;
  return t;
}

// At least places * log2(10), for places in 0..18.
int bits_of_ten_to(int places) { return (places * 851 + 255) >> 8; }

}  // namespace

RoundedDecimal scale_to_places(uint64_t significand, int exponent, int places, bool negative) {
  RoundedDecimal result;
  const int scale = exponent + places;
  uint64_t rounded = 0;
  if (scale >= 0) {
    if (scale > kMaxDecimalDigits) {
      result.status = StoreStatus::kOverflow;
      return result;
    }
    const unsigned __int128 wide =
        static_cast<unsigned __int128>(significand) * power_of_ten(scale);
    if (wide > kLargestScaled) {
      result.status = StoreStatus::kOverflow;
      return result;
    }
    rounded = static_cast<uint64_t>(wide);
  } else if (-scale <= kMaxDecimalDigits) {
    const uint64_t divisor = power_of_ten(-scale);
    const uint64_t quotient = significand / divisor;
    const uint64_t twice_remainder = 2 * (significand % divisor);
    // Halves go up: away from zero for positives, toward zero for negatives.
    const bool up = negative ? twice_remainder > divisor : twice_remainder >= divisor;
    rounded = quotient + (up ? 1 : 0);
    if (rounded > kLargestScaled) {
      result.status = StoreStatus::kOverflow;
      return result;
    }
  }
  result.scaled = negative ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
  return result;
}

namespace {

// round_real_fast, inlined into round_real.
inline std::optional<RoundedDecimal> round_in_128_bits(const Real& x, int places) {
  const ExtendedBits bits = bits_of(x);
  if (bits.biased_exponent == 0) return RoundedDecimal{};  // zero or subnormal: 0 at any places
  // NaN, infinity and encodings without the leading bit go the exact way.
  if (bits.biased_exponent == 0x7FFF || (bits.mantissa >> 63) == 0) return std::nullopt;
  const int b = bits.biased_exponent - 16382;  // |x| in [2^(b-1), 2^b)
  if (b > 64 || (b == 64 && bits.mantissa >= kTenTo19)) return std::nullopt;

  // |x| * 10^places <= 1/4: below a half even after the 15-digit rounding,
  // so 0 for either sign.
  if (b + bits_of_ten_to(places) <= -2) return RoundedDecimal{};

  // k: the power of ten just above |x| (10^(k-1) <= |x| < 10^k). From the
  // binary exponent, floor((b - 1) * log10(2)) + 1 is k or k - 1 (1233 / 4096
  // gives that floor exactly for every b from -200 to 65); the 15 digits
  // floor(|x| * 10^(15-k)) lie in [10^14, 10^15) for the right k.
  const int e = b - 64;  // |x| = mantissa * 2^e
  int k = (((b - 1) * 1233) >> 12) + 1;
  std::optional<Truncated> t = truncate_scaled(bits.mantissa, e, 15 - k);
  if (t && t->whole >= kTenTo15) t = truncate_scaled(bits.mantissa, e, 15 - ++k);
  if (!t || t->whole < kTenTo14 || t->whole >= kTenTo15) return std::nullopt;
  const uint64_t significand = static_cast<uint64_t>(t->whole) + (t->half_or_more ? 1 : 0);
  return scale_to_places(significand, k - 15, places, bits.negative);
}

}  // namespace

std::optional<RoundedDecimal> round_real_fast(Real x, int places) {
  return round_in_128_bits(x, places);
}

}  // namespace platform::detail

namespace platform {

RoundedDecimal round_real(Real x, int places) {
  if (const auto fast = detail::round_in_128_bits(x, places)) return *fast;
  return detail::round_real_exact(x, places);
}

}  // namespace platform
