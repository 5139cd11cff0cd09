#include "platform/decimal.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  uint64_t p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

constexpr uint64_t kLargestScaled = 999'999'999'999'999'999ULL;  // 18 digits
constexpr int kSignificantDigits = 15;

// Unsigned whole number of up to 16 x 32 bits: enough for m * 5^s with m a
// 64-bit mantissa and s <= 164 (see exact_digits).
class WideNumber {
 public:
  explicit WideNumber(uint64_t value) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
    used_ = limbs_[1] != 0 ? 2 : 1;
  }

  void multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < used_; ++i) {
      const uint64_t product = static_cast<uint64_t>(limbs_[i]) * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[used_++] = static_cast<uint32_t>(carry);
  }

  // Divides in place and returns the remainder.
  uint32_t divide(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = used_ - 1; i >= 0; --i) {
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (used_ > 1 && limbs_[used_ - 1] == 0) --used_;
    return static_cast<uint32_t>(remainder);
  }

  bool is_zero() const { return used_ == 1 && limbs_[0] == 0; }

 private:
  std::array<uint32_t, 16> limbs_{};
  int used_ = 1;
};

// |x| = digits * 10^exponent exactly; digits has no leading zeros.
struct ExactDigits {
  std::string digits;
  int exponent = 0;
};

// For finite x with 2^-100 <= |x| < 2^64.
ExactDigits exact_digits(Real x) {
  int binary_exponent = 0;
  const Real fraction = std::frexp(std::fabs(x), &binary_exponent);  // exact
  uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));  // exact
  int shift = binary_exponent - 64;
  while ((mantissa & 1U) == 0) {
    mantissa >>= 1;
    ++shift;
  }

  ExactDigits result;
  if (shift >= 0) {
    // |x| < 2^64, so mantissa << shift still fits.
    result.digits = std::to_string(mantissa << shift);
    return result;
  }
  // |x| = mantissa / 2^s = mantissa * 5^s / 10^s.
  const int s = -shift;
  WideNumber wide(mantissa);
  int left = s;
  while (left >= 13) {
    wide.multiply(1'220'703'125U);  // 5^13
    left -= 13;
  }
  uint32_t rest = 1;
  while (left-- > 0) rest *= 5;
  wide.multiply(rest);

  std::string reversed;
  while (!wide.is_zero()) {
    uint32_t chunk = wide.divide(1'000'000'000U);
    for (int i = 0; i < 9; ++i) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  result.digits.assign(reversed.rbegin(), reversed.rend());
  result.exponent = -s;
  return result;
}

}  // namespace

uint64_t power_of_ten(int n) { return kPowersOfTen[static_cast<std::size_t>(n)]; }

RoundedDecimal round_real(Real x, int places) {
  RoundedDecimal result;
  if (std::isnan(x) || std::isinf(x)) {
    result.status = StoreStatus::invalid;
    return result;
  }
  const Real magnitude = std::fabs(x);
  if (magnitude >= 1e19L) {
    result.status = StoreStatus::overflow;
    return result;
  }
  // Below 2^-100 the value rounds to 0 at any number of places we allow.
  if (magnitude < std::ldexp(1.0L, -100)) return result;
  const bool negative = x < 0;

  // Step 1: 15 significant digits, halves away from zero.
  ExactDigits exact = exact_digits(x);
  uint64_t significand = 0;
  const std::size_t kept = std::min<std::size_t>(exact.digits.size(), kSignificantDigits);
  for (std::size_t i = 0; i < kept; ++i) significand = significand * 10 + (exact.digits[i] - '0');
  int exponent = exact.exponent + static_cast<int>(exact.digits.size() - kept);
  if (kept < exact.digits.size() && exact.digits[kept] >= '5') ++significand;

  // Step 2: floor(value * 10^places + 0.5), value = +-significand * 10^exponent.
  const int scale = exponent + places;
  uint64_t rounded = 0;
  if (scale >= 0) {
    if (scale > kMaxDecimalDigits) {
      result.status = StoreStatus::overflow;
      return result;
    }
    const unsigned __int128 wide =
        static_cast<unsigned __int128>(significand) * power_of_ten(scale);
    if (wide > kLargestScaled) {
      result.status = StoreStatus::overflow;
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
      result.status = StoreStatus::overflow;
      return result;
    }
  }
  result.scaled = negative ? -static_cast<int64_t>(rounded) : static_cast<int64_t>(rounded);
  return result;
}

std::optional<int64_t> round_to_places(Real x, int places) {
  const RoundedDecimal rounded = round_real(x, places);
  if (rounded.status != StoreStatus::ok) return std::nullopt;
  return rounded.scaled;
}

Real scaled_to_real(int64_t scaled, int places) {
  const Real whole = static_cast<Real>(scaled);  // exact: 64-bit mantissa
  if (places == 0) return whole;
  return whole / static_cast<Real>(power_of_ten(places));
}

std::string decimal_text(int64_t scaled, int places) {
  const bool negative = scaled < 0;
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string digits = std::to_string(magnitude);
  if (places > 0) {
    const std::size_t needed = static_cast<std::size_t>(places) + 1;
    if (digits.size() < needed) digits.insert(0, needed - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
  }
  return negative ? "-" + digits : digits;
}

std::optional<int64_t> parse_decimal(std::string_view text, int places) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return 0;

  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  uint64_t value = 0;
  int digit_count = 0;  // significant digits, for the size limit
  int decimals = -1;    // digits after the point; -1 before the point
  bool any_digit = false;
  for (const char c : text) {
    if (c == '.') {
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (decimals >= 0 && ++decimals > places) return std::nullopt;
    any_digit = true;
    if (value == 0 && c == '0') continue;
    if (++digit_count > kMaxDecimalDigits) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (!any_digit) return std::nullopt;
  const int missing = places - (decimals < 0 ? 0 : decimals);
  if (digit_count + missing > kMaxDecimalDigits && value != 0) return std::nullopt;
  value *= power_of_ten(missing);
  return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

int64_t decode_bcd(const uint8_t* bytes, int digits) {
  uint64_t magnitude = 0;
  for (int i = 0; i < digits; ++i) {
    const int nibble_index = i + 1;
    const uint8_t byte = bytes[nibble_index / 2];
    unsigned digit = (nibble_index % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    if (digit > 9) digit = 9;
    magnitude = magnitude * 10 + digit;
  }
  const bool negative = (bytes[0] >> 4) != 0;
  return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

void encode_bcd(uint8_t* bytes, int digits, int64_t scaled) {
  const bool negative = scaled < 0;
  uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  const int byte_count = (digits + 1) / 2;
  for (int i = 0; i < byte_count; ++i) bytes[i] = 0;
  for (int i = digits - 1; i >= 0; --i) {
    const uint8_t digit = static_cast<uint8_t>(magnitude % 10);
    magnitude /= 10;
    const int nibble_index = i + 1;
    uint8_t& byte = bytes[nibble_index / 2];
    byte = static_cast<uint8_t>((nibble_index % 2 == 0) ? (byte | (digit << 4)) : (byte | digit));
  }
  if (negative) bytes[0] = static_cast<uint8_t>(bytes[0] | 0x80);
}

}  // namespace platform
