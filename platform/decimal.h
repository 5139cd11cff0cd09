// Fixed-point decimals stored as packed BCD, and the exact conversions
// between reals, scaled integers and decimal text that every number on the
// screen, in a report or in a file goes through.
//
// Store rule (one rule for DECIMAL fields and pictures): the real is first
// rounded to 15 significant decimal digits (to nearest, halves away from
// zero), then halves go toward plus infinity at the declared places:
// floor(x * 10^places + 0.5) of that 15-digit value. Both steps are done in
// exact integer arithmetic from the real's binary value, never with the C
// library (which follows the rounding mode). So 2.345 -> 2.35,
// -2.345 -> -2.34, and a computed 106.49999999999999999 -> 107 at 0 places.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/real.h"

namespace platform {

enum class StoreStatus {
  kOk,
  kOverflow,  // the value needs more digits than the field has
  kInvalid,   // NaN or infinity
};

// The largest number of digits a scaled value may have (fits int64_t).
inline constexpr int kMaxDecimalDigits = 18;

// 10^n for 0 <= n <= 19.
constexpr uint64_t power_of_ten(int n);

struct RoundedDecimal {
  StoreStatus status = StoreStatus::kOk;
  int64_t scaled = 0;  // the value times 10^places; 0 unless status is ok
};

// The store rule above for `places` in 0..18. overflow when the result has
// more than kMaxDecimalDigits digits.
[[nodiscard]] RoundedDecimal round_real(Real x, int places);

// The same, as an optional (nullopt on overflow or NaN/infinity).
std::optional<int64_t> round_to_places(Real x, int places);

// scaled / 10^places computed in the arithmetic mode (the division rounds
// toward zero, so 2.35 reads as the extended real just below 2.35).
Real scaled_to_real(int64_t scaled, int places);

// The plain text of a real: at most 14 significant digits (rounded to
// nearest, halves away from zero), no trailing zeros after the point and no
// trailing point, "-" when negative; exponent form ("1.5e-05", "2e+14") only
// for magnitudes below 0.0001 or at or above 10^14. So a decimal 466.45 read
// as a real gives "466.45", 6.00 gives "6", 0 gives "0". NaN and infinity
// give "NaN", "Inf", "-Inf".
std::string real_text(Real x);

// "-12.30" for (-1230, 2), "7" for (7, 0): optional "-", the whole digits
// (at least one), and for places > 0 a "." and exactly `places` digits.
std::string decimal_text(int64_t scaled, int places);

// Reads typed decimal text into a value scaled by 10^places. Accepted:
// blanks around, an optional "+" or "-", digits, and optionally "." with at
// most `places` digits after it (at least one digit in all). Text of blanks
// only reads as 0 (an emptied entry field). Refused (nullopt): any other
// character, more decimals than `places` (never silently rounded), and
// values of more than kMaxDecimalDigits digits.
std::optional<int64_t> parse_decimal(std::string_view text, int places);

// Packed BCD of `digits` digits (odd, as in DECIMAL(P, D)) in (digits + 1) / 2
// bytes: byte 0 high nibble the sign (written 0 or 8; any nonzero nibble
// reads as negative), then the digits, most significant first, low nibble of
// byte 0 first. A digit nibble above 9 (a damaged file) reads as 9.
// Inline (below): a DECIMAL field's digit count is a constant, and its reads
// and writes unroll.
inline int64_t decode_bcd(const uint8_t* bytes, int digits);
// Writes |scaled| < 10^digits; the caller has checked the range.
inline void encode_bcd(uint8_t* bytes, int digits, int64_t scaled);

// DECIMAL(P, D): P digits (P odd), D of them after the point, stored as the
// data files hold them. The object is exactly its bytes: records are packed
// structs of such fields, copied to and from the files as they stand.
template <int P, int D>
struct Decimal {
  static_assert(P % 2 == 1 && P >= 1 && P <= 17, "DECIMAL digits must be odd, at most 17");
  static_assert(D >= 0 && D <= P, "DECIMAL places must lie within its digits");

  static constexpr std::size_t kBytes = (P + 1) / 2;

  uint8_t bcd[kBytes];

  // The value times 10^D.
  int64_t scaled() const { return decode_bcd(bcd, P); }

  // The value as a real (digits / 10^D in the arithmetic mode).
  Real value() const { return scaled_to_real(scaled(), D); }

  // Stores x by the store rule. On overflow or NaN/infinity nothing is
  // written and the status says why.
  [[nodiscard]] StoreStatus store(Real x) {
    const RoundedDecimal rounded = round_real(x, D);
    if (rounded.status != StoreStatus::kOk) return rounded.status;
    return store_scaled(rounded.scaled);
  }

  // Stores a value already scaled by 10^D; overflow (nothing written) when
  // it needs more than P digits.
  [[nodiscard]] StoreStatus store_scaled(int64_t n) {
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    if (magnitude >= power_of_ten(P)) return StoreStatus::kOverflow;
    encode_bcd(bcd, P, n);
    return StoreStatus::kOk;
  }

  // Zero (all bytes 0).
  void clear() { std::memset(bcd, 0, kBytes); }

  // Every digit 9, sign positive: the highest value, for key searches.
  void set_highest() {
    bcd[0] = 0x09;
    for (std::size_t i = 1; i < kBytes; ++i) bcd[i] = 0x99;
  }

  // By value: +0 and -0 are equal.
  friend bool operator==(const Decimal& a, const Decimal& b) { return a.scaled() == b.scaled(); }
};

// ---------------------------------------------------------------------------
// Inline definitions.

namespace detail {

inline constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  uint64_t p = 1;
  for (auto& entry : powers) {
    entry = p;
    p *= 10;
  }
  return powers;
}();

// The two digits of a packed byte as a number (high nibble first); a nibble
// above 9 reads as 9.
inline constexpr std::array<uint8_t, 256> kBcdByteValues = [] {
  std::array<uint8_t, 256> values{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const unsigned high = byte >> 4 > 9 ? 9 : byte >> 4;
    const unsigned low = (byte & 0x0F) > 9 ? 9 : byte & 0x0F;
    values[byte] = static_cast<uint8_t>(high * 10 + low);
  }
  return values;
}();

// The packed byte of a number 0..99.
inline constexpr std::array<uint8_t, 100> kBcdPairBytes = [] {
  std::array<uint8_t, 100> bytes{};
  for (unsigned n = 0; n < 100; ++n) bytes[n] = static_cast<uint8_t>((n / 10) << 4 | n % 10);
  return bytes;
}();

// Writes the digit bytes 1 .. digits / 2 of magnitude and returns what is
// left for byte 0. Unsigned is uint32_t where the digits fit it (cheaper
// division by 100).
template <typename Unsigned>
Unsigned encode_bcd_pairs(uint8_t* bytes, int digits, Unsigned magnitude) {
  for (int i = digits / 2; i >= 1; --i) {
    bytes[i] = kBcdPairBytes[magnitude % 100];
    magnitude /= 100;
  }
  return magnitude;
}

}  // namespace detail

constexpr uint64_t power_of_ten(int n) { return detail::kPowersOfTen[static_cast<std::size_t>(n)]; }

inline int64_t decode_bcd(const uint8_t* bytes, int digits) {
  // Byte 0 holds the sign and the first digit, every later byte two digits.
  uint64_t magnitude = detail::kBcdByteValues[bytes[0] & 0x0F];
  for (int i = 1; i <= digits / 2; ++i) {
    magnitude = magnitude * 100 + detail::kBcdByteValues[bytes[i]];
  }
  const bool negative = (bytes[0] >> 4) != 0;
  return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

inline void encode_bcd(uint8_t* bytes, int digits, int64_t scaled) {
  const bool negative = scaled < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  const uint64_t first =
      digits <= 9 ? detail::encode_bcd_pairs(bytes, digits, static_cast<uint32_t>(magnitude))
                  : detail::encode_bcd_pairs(bytes, digits, magnitude);
  bytes[0] = static_cast<uint8_t>((negative ? 0x80 : 0x00) | first % 10);
}

static_assert(sizeof(Decimal<5, 2>) == 3 && alignof(Decimal<5, 2>) == 1);
static_assert(sizeof(Decimal<7, 2>) == 4 && alignof(Decimal<7, 2>) == 1);
static_assert(sizeof(Decimal<15, 0>) == 8);
static_assert(std::is_trivially_copyable_v<Decimal<7, 2>> &&
              std::is_standard_layout_v<Decimal<7, 2>>);

}  // namespace platform
