// Internal to the decimal conversions (decimal.cpp and its tests): the
// arbitrary-precision expansion of a real into its exact decimal digits, and
// the two ways round_real computes the store rule.
//
// round_real_exact works for every input, through the exact digits (a heap
// allocation and a long division per call). round_real_fast does the same
// with 128-bit integer arithmetic on the real's mantissa and exponent and
// declines (nullopt) the inputs it does not cover; where it answers, its
// answer is the exact one. round_real tries the fast one first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/decimal.h"

namespace platform::detail {

// |x| = digits * 10^exponent; digits has no leading zeros.
struct ExactDigits {
  std::string digits;
  int exponent = 0;
};

// |x| rounded to at most n significant digits, halves away from zero, for
// finite nonzero x: digits (n of them or fewer) * 10^exponent.
ExactDigits significant_digits(Real x, std::size_t n);

// Second step of the store rule: floor(v * 10^places + 0.5) for
// v = +-significand * 10^exponent, with overflow past kMaxDecimalDigits
// digits. significand is at most 10^15.
RoundedDecimal scale_to_places(uint64_t significand, int exponent, int places, bool negative);

// The store rule for every real and places in 0..18.
RoundedDecimal round_real_exact(Real x, int places);

// The store rule, places in 0..18, for every finite real below 10^19 except,
// at more than 9 places, some magnitudes below 10^-9 (they need more than
// 128 bits). nullopt for what it does not cover, NaN, infinity and 10^19 and
// above among them.
std::optional<RoundedDecimal> round_real_fast(Real x, int places);

}  // namespace platform::detail
