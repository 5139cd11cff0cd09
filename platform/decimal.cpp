#include "platform/decimal.h"

#include <array>
#include <cmath>
#include <vector>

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
constexpr std::size_t kSignificantDigits = 15;

// Unsigned whole number of any size, as 32-bit limbs, least significant
// first: m * 2^e or m * 5^s for the exact digits of a long double.
class WideNumber {
 public:
  WideNumber(uint64_t value, std::size_t expected_bits) {
    limbs_.reserve(expected_bits / 32 + 2);
    limbs_.push_back(static_cast<uint32_t>(value));
    if ((value >> 32) != 0) limbs_.push_back(static_cast<uint32_t>(value >> 32));
  }

  void multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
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
      const uint64_t part = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<uint32_t>(remainder);
  }

  bool is_zero() const { return limbs_.size() == 1 && limbs_[0] == 0; }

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

// |x| = digits * 10^exponent exactly; digits has no leading zeros.
struct ExactDigits {
  std::string digits;
  int exponent = 0;
};

// For finite nonzero x.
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
    WideNumber wide(mantissa, 64 + static_cast<std::size_t>(shift));
    for (int left = shift; left > 0; left -= 31) wide.multiply(1U << (left < 31 ? left : 31));
    result.digits = wide.decimal_digits();
    return result;
  }
  // |x| = mantissa / 2^s = mantissa * 5^s / 10^s.
  const int s = -shift;
  WideNumber wide(mantissa, 64 + static_cast<std::size_t>(s) * 7 / 3);
  int left = s;
  for (; left >= 13; left -= 13) wide.multiply(1'220'703'125U);  // 5^13
  uint32_t rest = 1;
  while (left-- > 0) rest *= 5;
  wide.multiply(rest);
  result.digits = wide.decimal_digits();
  result.exponent = -s;
  return result;
}

// |x| rounded to at most n significant digits, halves away from zero:
// digits (no leading zeros, n of them or fewer) * 10^exponent.
ExactDigits significant_digits(Real x, std::size_t n) {
  ExactDigits exact = exact_digits(x);
  if (exact.digits.size() <= n) return exact;
  const bool up = exact.digits[n] >= '5';
  exact.exponent += static_cast<int>(exact.digits.size() - n);
  exact.digits.resize(n);
  if (up) {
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
  const ExactDigits rounded15 = significant_digits(x, kSignificantDigits);
  uint64_t significand = 0;
  for (const char digit : rounded15.digits) significand = significand * 10 + (digit - '0');
  const int exponent = rounded15.exponent;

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

std::string real_text(Real x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  if (x == 0) return "0";
  ExactDigits rounded = significant_digits(x, 14);
  while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
    rounded.digits.pop_back();
    ++rounded.exponent;
  }
  const int length = static_cast<int>(rounded.digits.size());
  const int leading = rounded.exponent + length - 1;  // power of ten of the first digit
  std::string text = x < 0 ? "-" : "";
  if (leading < -4 || leading >= 14) {
    text += rounded.digits[0];
    if (length > 1) text += "." + rounded.digits.substr(1);
    const int magnitude = leading < 0 ? -leading : leading;
    text += leading < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (rounded.exponent >= 0) {
    text += rounded.digits + std::string(static_cast<std::size_t>(rounded.exponent), '0');
  } else if (leading >= 0) {
    text += rounded.digits.substr(0, static_cast<std::size_t>(leading + 1)) + "." +
            rounded.digits.substr(static_cast<std::size_t>(leading + 1));
  } else {
    text += "0." + std::string(static_cast<std::size_t>(-leading - 1), '0') + rounded.digits;
  }
  return text;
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
