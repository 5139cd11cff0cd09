/*
 * Arithmetic on Real with tolerant comparison, range-checked conversion, and handling of
 * floating-point faults. The faults live in the processor's exception flags: calculations set
 * them, and check_fp_faults later reports and clears them. While an FpFaultCollector is alive,
 * reporting is held back and its owner reads the flags instead. Collectors nest as a linked list
 * from the innermost outwards, so they must be destroyed in reverse order of creation.
 */
#include "platform/real.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace platform {

bool real_eq(Real a, Real b) {
  // Needed for equal infinities, whose difference would be NaN.
  if (a == b) return true;
  if (std::isnan(a) || std::isnan(b)) return false;
  const Real difference = std::fabs(a - b);
  const Real smaller = std::fmin(std::fabs(a), std::fabs(b));
  // The tolerance is relative, 2^-50 of the smaller magnitude: 1 and 1 + 2^-51 are equal, 1 and 1
  // + 2^-49 are not. Next to zero it shrinks to nothing, so only zero equals zero.
  return difference <= std::ldexp(smaller, -50);
}

bool real_ne(Real a, Real b) { return !real_eq(a, b); }

// Nearly equal values are neither less nor greater, so for numbers exactly one of real_lt, real_eq
// and real_gt holds.
bool real_lt(Real a, Real b) { return a < b && !real_eq(a, b); }
bool real_gt(Real a, Real b) { return a > b && !real_eq(a, b); }
bool real_le(Real a, Real b) { return a < b || real_eq(a, b); }
bool real_ge(Real a, Real b) { return a > b || real_eq(a, b); }

Real real_int(Real x) { return std::trunc(x); }

Real real_mod(Real a, Real b) {
  Real r = std::fmod(a, b);  // exact; NaN with the invalid flag for b == 0
  // Moves the remainder to the sign of b: -7 mod 3 is -1 from fmod, then 2; 7 mod -3 is 1, then
  // -2.
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}

long mod_long(long a, long b) {
  if (b == 0 || b == -1) return 0;  // -1 also avoids LONG_MIN % -1
  long r = a % b;
  if (r != 0 && ((r < 0) != (b < 0))) r += b;
  return r;
}

namespace {

// Truncates x into [low, high] or refuses it; low - 1 and high + 1 are exact
// in long double for every type used here.
template <typename Int>
std::optional<Int> checked_truncation(Real x, Real below_low, Real above_high) {
  // Tested first because an ordered comparison with NaN can itself raise the invalid flag.
  if (std::isnan(x)) return std::nullopt;
  if (!(x > below_low && x < above_high)) return std::nullopt;
  return static_cast<Int>(x);
}

}  // namespace

std::optional<int16_t> to_short(Real x) {
  // The bounds are exclusive and tested before truncation, so 32767.9 still gives 32767 and 32768
  // is refused.
  return checked_truncation<int16_t>(x, -32769.0L, 32768.0L);
}

std::optional<int32_t> to_long(Real x) {
  return checked_truncation<int32_t>(x, -2147483649.0L, 2147483648.0L);
}

std::optional<int64_t> to_int64(Real x) {
  // The bounds are exact powers of two; -2^63 itself is in range.
  if (std::isnan(x)) return std::nullopt;
  if (!(x >= -9223372036854775808.0L && x < 9223372036854775808.0L)) return std::nullopt;
  return static_cast<int64_t>(x);
}

Real real_pow(Real base, Real exponent) { return std::pow(base, exponent); }

Real real_pow_int(Real base, long exponent) {
  // Negating as unsigned also works for the lowest long.
  unsigned long n = exponent < 0 ? 0UL - static_cast<unsigned long>(exponent)
                                 : static_cast<unsigned long>(exponent);
  Real result = 1;
  Real square = base;
  // Squares once per bit of the exponent: for 13, binary 1101, the result is base^1 * base^4 *
  // base^8.
  while (n != 0) {
    if (n & 1UL) result *= square;
    n >>= 1;
    // Skips the square after the last bit, which nobody uses but which could raise a false
    // overflow.
    if (n != 0) square *= square;
  }
  return exponent < 0 ? 1 / result : result;
}

Real real_sqrt(Real x) { return std::sqrt(x); }

// ---------------------------------------------------------------------------
// Fault state: the innermost live collector and the reporter.

namespace {

FpFaultCollector* g_innermost_collector = nullptr;

void report_to_stderr(const FpFaults& faults) {
  std::fputs("Floating point error:", stderr);
  if (faults.divide_by_zero) std::fputs(" division by zero", stderr);
  if (faults.overflow) std::fputs(" overflow", stderr);
  if (faults.invalid) std::fputs(" invalid operation", stderr);
  std::fputs("\n", stderr);
}

FpFaultReporter& reporter() {
  static FpFaultReporter current = report_to_stderr;
  return current;
}

void raise_fp_faults(const FpFaults& faults) {
  if (faults.divide_by_zero) std::feraiseexcept(FE_DIVBYZERO);
  if (faults.overflow) std::feraiseexcept(FE_OVERFLOW);
  if (faults.invalid) std::feraiseexcept(FE_INVALID);
}

}  // namespace

FpFaults& FpFaults::operator|=(const FpFaults& other) {
  divide_by_zero = divide_by_zero || other.divide_by_zero;
  overflow = overflow || other.overflow;
  invalid = invalid || other.invalid;
  return *this;
}

void clear_fp_faults() { std::feclearexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID); }

FpFaults read_fp_faults() {
  const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  FpFaults faults;
  faults.divide_by_zero = (raised & FE_DIVBYZERO) != 0;
  faults.overflow = (raised & FE_OVERFLOW) != 0;
  faults.invalid = (raised & FE_INVALID) != 0;
  return faults;
}

// outer_ takes the flags already standing before the body clears them, so this collector sees just
// the faults raised in its own lifetime.
FpFaultCollector::FpFaultCollector() : outer_(read_fp_faults()), parent_(g_innermost_collector) {
  clear_fp_faults();
  g_innermost_collector = this;
}

FpFaultCollector::~FpFaultCollector() {
  FpFaults restored = outer_;
  // A nested collector hands its faults on to the enclosing one; the outermost drops them and puts
  // back only what stood before it.
  if (parent_ != nullptr) restored |= read_fp_faults();
  clear_fp_faults();
  raise_fp_faults(restored);
  g_innermost_collector = parent_;
}

FpFaults FpFaultCollector::faults() const { return read_fp_faults(); }

void set_fp_fault_reporter(FpFaultReporter new_reporter) {
  // An empty reporter brings back the default, so the stored function can always be called.
  reporter() = new_reporter ? std::move(new_reporter) : FpFaultReporter(report_to_stderr);
}

bool check_fp_faults() {
  if (g_innermost_collector != nullptr) return false;
  const FpFaults faults = read_fp_faults();
  if (!faults.any()) return false;
  // Cleared before the call, so the same faults are not reported again by a check made inside the
  // reporter.
  clear_fp_faults();
  reporter()(faults);
  return true;
}

}  // namespace platform
