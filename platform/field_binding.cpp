/*
 * Converts between a typed variable, held as an untyped pointer, and the text, real or scaled
 * integer a window field works with. Each method switches on type_ and casts ptr_ back to the type
 * its constructor recorded, so the two must stay in step. For number variables set_text parses to
 * a scaled integer and hands it to set_scaled; for text variables set_scaled goes the other way,
 * through set_text.
 */
#include "platform/field_binding.h"

#include <cstring>

namespace platform {

namespace {

// Works in unsigned arithmetic because negating INT64_MIN as a signed value overflows.
uint64_t magnitude(int64_t n) {
  return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

// `scaled` at `from` places re-expressed at `to` places; halves go toward
// plus infinity when places are dropped. nullopt past 18 digits.
std::optional<int64_t> rescale(int64_t scaled, int from, int to) {
  if (from == to) return scaled;
  if (to > from) {
    const uint64_t factor = power_of_ten(to - from);
    // Dividing the limit instead of multiplying the value tests for overflow without causing it.
    if (magnitude(scaled) > static_cast<uint64_t>(INT64_MAX) / factor) return std::nullopt;
    return scaled * static_cast<int64_t>(factor);
  }
  const auto divisor = static_cast<int64_t>(power_of_ten(from - to));
  int64_t q = scaled / divisor;
  int64_t r = scaled % divisor;
  // C++ division truncates toward zero, so a negative remainder is moved into 0..divisor-1 before
  // the half test. From 2 places to 1, -125 gives q -12 and r -5, then -13 and 5, and the half
  // brings it back to -12; 125 gives 13.
  if (r < 0) {  // floor division
    q -= 1;
    r += divisor;
  }
  if (2 * r >= divisor) q += 1;
  return q;
}

}  // namespace

std::string FieldVar::text() const {
  switch (type_) {
    case Type::kString: return *static_cast<std::string*>(ptr_);
    case Type::kChars:
      return std::string(trim_right(std::string_view(static_cast<char*>(ptr_), size_)));
    case Type::kLong: return std::to_string(*static_cast<int32_t*>(ptr_));
    case Type::kShort: return std::to_string(*static_cast<int16_t*>(ptr_));
    case Type::kByte: return std::to_string(*static_cast<uint8_t*>(ptr_));
    case Type::kDecimal:
      return decimal_text(decode_bcd(static_cast<uint8_t*>(ptr_), static_cast<int>(size_)),
                          places_);
    case Type::kDouble: {
      const RoundedDecimal r = round_real(*static_cast<double*>(ptr_), 6);
      if (r.status != StoreStatus::kOk) return "0";
      std::string s = decimal_text(r.scaled, 6);
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
      return s;
    }
    case Type::kNone:
    case Type::kQueue: return "";
  }
  return "";
}

bool FieldVar::set_text(std::string_view text) {
  switch (type_) {
    case Type::kString: *static_cast<std::string*>(ptr_) = std::string(text); return true;
    case Type::kChars: {
      char* data = static_cast<char*>(ptr_);
      const std::size_t n = text.size() < size_ ? text.size() : size_;
      std::memcpy(data, text.data(), n);
      std::memset(data + n, ' ', size_ - n);
      return true;
    }
    case Type::kNone:
    case Type::kQueue: return false;
    default: break;
  }
  // Text is parsed at the scale it is stored at, so a decimal needs no second rounding in
  // set_scaled; a double has no places of its own and is read at 9.
  const int places = type_ == Type::kDecimal ? places_ : type_ == Type::kDouble ? 9 : 0;
  std::optional<int64_t> scaled = parse_decimal(text, places);
  return scaled && set_scaled(*scaled, places);
}

Real FieldVar::number() const {
  switch (type_) {
    case Type::kDouble: return *static_cast<double*>(ptr_);
    case Type::kLong: return *static_cast<int32_t*>(ptr_);
    case Type::kShort: return *static_cast<int16_t*>(ptr_);
    case Type::kByte: return *static_cast<uint8_t*>(ptr_);
    case Type::kDecimal:
      return scaled_to_real(decode_bcd(static_cast<uint8_t*>(ptr_), static_cast<int>(size_)),
                            places_);
    case Type::kString:
    case Type::kChars: {
      // Unreadable text gives 0, so callers cannot tell it from a text of 0.
      std::optional<int64_t> scaled = parse_decimal(text(), 9);
      return scaled ? scaled_to_real(*scaled, 9) : 0;
    }
    case Type::kNone:
    case Type::kQueue: return 0;
  }
  return 0;
}

bool FieldVar::set_scaled(int64_t scaled, int places) {
  switch (type_) {
    case Type::kDecimal: {
      std::optional<int64_t> n = rescale(scaled, places, places_);
      // The digit limit is checked after rounding, which can add a digit: 999.995 into 5 digits
      // with 2 places becomes 100000, which reaches 10^5 and is refused.
      if (!n || magnitude(*n) >= power_of_ten(static_cast<int>(size_))) return false;
      encode_bcd(static_cast<uint8_t*>(ptr_), static_cast<int>(size_), *n);
      return true;
    }
    case Type::kDouble:
      *static_cast<double*>(ptr_) = static_cast<double>(scaled_to_real(scaled, places));
      return true;
    case Type::kLong:
    case Type::kShort:
    case Type::kByte: {
      // The fraction is dropped toward zero before the range tests, so 255.99 fits a BYTE as 255
      // and -1.9 goes into a SHORT as -1.
      const int64_t whole = scaled / static_cast<int64_t>(power_of_ten(places));
      if (type_ == Type::kLong) {
        if (whole < INT32_MIN || whole > INT32_MAX) return false;
        *static_cast<int32_t*>(ptr_) = static_cast<int32_t>(whole);
      } else if (type_ == Type::kShort) {
        if (whole < INT16_MIN || whole > INT16_MAX) return false;
        *static_cast<int16_t*>(ptr_) = static_cast<int16_t>(whole);
      } else {
        if (whole < 0 || whole > 255) return false;
        *static_cast<uint8_t*>(ptr_) = static_cast<uint8_t>(whole);
      }
      return true;
    }
    case Type::kString:
    // set_text returns for text types before it reaches set_scaled, so the two do not call each
    // other endlessly.
    case Type::kChars: return set_text(decimal_text(scaled, places));
    case Type::kNone:
    case Type::kQueue: return false;
  }
  return false;
}

}  // namespace platform
