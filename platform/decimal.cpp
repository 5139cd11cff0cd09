/*
 * Converts reals and integers scaled by a power of ten to decimal text, and typed text back to
 * scaled integers. real_text rounds to 14 digits through detail::significant_digits, while
 * round_to_places goes through round_real and so follows the store rule. decimal_text and
 * parse_decimal use integers alone, so no real rounding can enter there.
 */
#include "platform/decimal.h"

#include <cmath>

#include "platform/decimal_exact.h"

namespace platform {

std::optional<int64_t> round_to_places(Real x, int places) {
  const RoundedDecimal rounded = round_real(x, places);
  if (rounded.status != StoreStatus::kOk) return std::nullopt;
  return rounded.scaled;
}

std::string real_text(Real x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  // Zero must leave here: the digit expansion strips zero bits off the mantissa and would never
  // end on a mantissa of 0.
  if (x == 0) return "0";
  detail::ExactDigits rounded = detail::significant_digits(x, 14);
  // Each zero dropped raises the exponent, so the value stays the same: 466.45 arrives as
  // 46645000000000 with exponent -11 and becomes 46645 with exponent -2, its first digit at 10^2.
  while (rounded.digits.size() > 1 && rounded.digits.back() == '0') {
    rounded.digits.pop_back();
    ++rounded.exponent;
  }
  const int length = static_cast<int>(rounded.digits.size());
  const int leading = rounded.exponent + length - 1;  // power of ten of the first digit
  std::string text = x < 0 ? "-" : "";
  // Tested after rounding, so 99999999999999.9, which rounds up to 10^14, is written "1e+14".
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
  // Both operands fit the 64-bit mantissa exactly, so this division is the only rounding.
  return whole / static_cast<Real>(power_of_ten(places));
}

std::string decimal_text(int64_t scaled, int places) {
  const bool negative = scaled < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string digits = std::to_string(magnitude);
  if (places > 0) {
    // Leaves at least one digit before the point: 5 at 2 places is padded to "005" and becomes
    // "0.05".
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
    // Runs before the leading-zero skip below, so zeros after the point count as decimals: "1.50"
    // at 1 place is refused.
    if (decimals >= 0 && ++decimals > places) return std::nullopt;
    any_digit = true;
    if (value == 0 && c == '0') continue;
    // Checked before the multiplication, which keeps value below 10^18 and free of overflow.
    if (++digit_count > kMaxDecimalDigits) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (!any_digit) return std::nullopt;
  // Decimals not typed are made up by scaling: "12.5" at 2 places has value 125 and one missing,
  // giving 1250. The added digits count toward the limit, so 17 whole digits at 2 places are
  // refused.
  const int missing = places - (decimals < 0 ? 0 : decimals);
  if (digit_count + missing > kMaxDecimalDigits && value != 0) return std::nullopt;
  value *= power_of_ten(missing);
  return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

}  // namespace platform
