/*
 * Computes the store rule from the exact decimal digits of a real. The mantissa is multiplied out
 * as a wide integer and turned into a digit string, the string is rounded to 15 digits, and
 * scale_to_places does the second rounding on the resulting integer. Rounding acts on digits and
 * integers, so the floating-point rounding mode has no say in it.
 */
#include "platform/decimal_exact.h"

#include <cmath>
#include <vector>

namespace platform::detail {

namespace {

constexpr std::size_t kSignificantDigits = 15;

// Unsigned whole number of any size, as 32-bit limbs, least significant
// first: m * 2^e or m * 5^s for the exact digits of a long double.
class WideNumber {
 public:
  // expected_bits only sizes the reservation. The high limb is stored only when nonzero, since
  // is_zero expects zero to be a single limb.
  WideNumber(uint64_t value, std::size_t expected_bits) {
    limbs_.reserve(expected_bits / 32 + 2);
    limbs_.push_back(static_cast<uint32_t>(value));
    if ((value >> 32) != 0) limbs_.push_back(static_cast<uint32_t>(value >> 32));
  }

  void multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      // Cannot overflow: (2^32 - 1)^2 plus a 32-bit carry is below 2^64.
      const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
  }

  // Divides in place and returns the remainder.
  uint32_t divide(uint32_t divisor) {
    uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      // The remainder is below the divisor, so each quotient fits one limb.
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<uint32_t>(remainder);
  }

  bool is_zero() const { return limbs_.size() == 1 && limbs_[0] == 0; }

  // Uses the number up, leaving it 0. Digits come out lowest first, nine per division, so the last
  // chunk may end in padding zeros that must go before the reversal.
  std::string decimal_digits() {
    std::string reversed;
    while (!is_zero()) {
      uint32_t chunk = divide(1'000'000'000U);
      for (int i = 0; i < 9; ++i) {
        reversed.push_back(static_cast<char>('0' + chunk % 10));
        chunk /= 10;
      }
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return std::string(reversed.rbegin(), reversed.rend());
  }

 private:
  std::vector<uint32_t> limbs_;
};

// For finite nonzero x.
ExactDigits exact_digits(Real x) {
  int binary_exponent = 0;
  const Real fraction = std::frexp(std::fabs(x), &binary_exponent);     // exact
  uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));  // exact
  int shift = binary_exponent - 64;
  // Ends only because x is nonzero. Removing zero bits keeps the power of five small: 0.75 becomes
  // 3 / 2^2, then 3 * 5^2 = 75 with exponent -2.
  while ((mantissa & 1U) == 0) {
    mantissa >>= 1;
    ++shift;
  }

  ExactDigits result;
  if (shift >= 0) {
    WideNumber wide(mantissa, 64 + static_cast<std::size_t>(shift));
    // Steps of at most 31 bits, as the factor must fit in 32.
    for (int left = shift; left > 0; left -= 31) wide.multiply(1U << (left < 31 ? left : 31));
    result.digits = wide.decimal_digits();
    return result;
  }
  // |x| = mantissa / 2^s = mantissa * 5^s / 10^s.
  const int s = -shift;
  WideNumber wide(mantissa, 64 + static_cast<std::size_t>(s) * 7 / 3);
  int left = s;
  // 5^13 is the largest power of five that fits in 32 bits; the up to 12 factors left over are
  // gathered in rest.
  for (; left >= 13; left -= 13) wide.multiply(1'220'703'125U);  // 5^13
  uint32_t rest = 1;
  while (left-- > 0) rest *= 5;
  wide.multiply(rest);
  result.digits = wide.decimal_digits();
  result.exponent = -s;
  return result;
}

}  // namespace

ExactDigits significant_digits(Real x, std::size_t n) {
  ExactDigits exact = exact_digits(x);
  // Shorter expansions come back unpadded, so callers cannot count on n digits.
  if (exact.digits.size() <= n) return exact;
  // The digits are exact, so the first one dropped decides alone, and an exact half goes up in
  // magnitude.
  const bool up = exact.digits[n] >= '5';
  exact.exponent += static_cast<int>(exact.digits.size() - n);
  exact.digits.resize(n);
  if (up) {
    // The carry runs left through nines. 9996 to 3 digits is cut to 999 with exponent 1, turns
    // into 000, then 100 with exponent 2, which is 10000.
    std::size_t i = n;
    while (i > 0 && exact.digits[i - 1] == '9') exact.digits[--i] = '0';
    if (i == 0) {
      exact.digits.insert(exact.digits.begin(), '1');
      exact.digits.pop_back();
      ++exact.exponent;
    } else {
      ++exact.digits[i - 1];
    }
  }
  return exact;
}

RoundedDecimal round_real_exact(Real x, int places) {
  RoundedDecimal result;
  if (std::isnan(x) || std::isinf(x)) {
    result.status = StoreStatus::kInvalid;
    return result;
  }
  // Very large and very small values leave before the costly expansion. Zero leaves at the lower
  // bound too, which significant_digits depends on.
  const Real magnitude = std::fabs(x);
  if (magnitude >= 1e19L) {
    result.status = StoreStatus::kOverflow;
    return result;
  }
  // Below 2^-100 the value rounds to 0 at any number of places we allow.
  if (magnitude < std::ldexp(1.0L, -100)) return result;

  // Step 1: 15 significant digits, halves away from zero.
  const ExactDigits rounded15 = significant_digits(x, kSignificantDigits);
  // At most 15 digits, so this cannot overflow. -2.345 at 2 places gives 234500000000000 with
  // exponent -14; the second step finds an exact half and, for a negative, keeps -234.
  uint64_t significand = 0;
  for (const char digit : rounded15.digits) significand = significand * 10 + (digit - '0');

  // Step 2: floor(value * 10^places + 0.5), value = +-significand * 10^exponent.
  return scale_to_places(significand, rounded15.exponent, places, x < 0);
}

}  // namespace platform::detail
