// Real arithmetic of the program: the computation type, the comparison rule,
// whole part and remainder, checked conversions to integers, powers and
// roots, and the one mechanism for floating-point faults.
//
// All of it assumes the arithmetic mode of real_mode.h (round toward zero)
// is in force. REAL variables are `double`; widen them to `Real` before every
// operation (never `double * double`, which runs at 53 bits).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/real_mode.h"

namespace platform {

// The computation type: x86 extended precision, 64-bit mantissa.
using Real = long double;

// Comparison of two reals: they are equal when their difference is 0 or at
// least 2^50 times smaller than each operand. The orderings follow from it:
// real_lt(a, b) is a < b and not real_eq(a, b), and so on. A NaN compares
// unequal to everything and is neither less nor greater.
bool real_eq(Real a, Real b);
bool real_ne(Real a, Real b);
bool real_lt(Real a, Real b);
bool real_le(Real a, Real b);
bool real_gt(Real a, Real b);
bool real_ge(Real a, Real b);

// INT: the whole part, truncated toward zero, as a real.
Real real_int(Real x);

// MOD with the sign of the divisor (real_mod(-1, 12) is 11). real_mod by 0
// gives NaN and raises the invalid-operation flag; mod_long by 0 gives 0.
Real real_mod(Real a, Real b);
long mod_long(long a, long b);

// Conversions of a real to a whole number, truncating toward zero. NaN,
// infinity and values outside the target's range give nullopt (never
// undefined behaviour); the caller decides what to do.
std::optional<int16_t> to_short(Real x);
std::optional<int32_t> to_long(Real x);
std::optional<int64_t> to_int64(Real x);

// Powers and roots in the current mode. real_pow uses powl (real exponent,
// e.g. e^x); real_pow_int multiplies by repeated squaring, each product
// rounded toward zero (negative exponents give 1 / base^-n); real_sqrt uses
// sqrtl (the FPU's square root, rounded in the current mode). A negative
// square root or 0 raised to a negative power raises the usual flags.
Real real_pow(Real base, Real exponent);
Real real_pow_int(Real base, long exponent);
Real real_sqrt(Real x);

// ---------------------------------------------------------------------------
// Floating-point faults: division by zero, overflow (under round-toward-zero
// an overflow yields the largest finite value, not infinity) and invalid
// operations (0/0, sqrt of a negative). They are the FPU's sticky flags.
//
// Two ways to be told, one mechanism:
//  - A model run wraps its computation in an FpFaultCollector and reads
//    faults() at the end; it reports them itself (one warning per run).
//  - Elsewhere the screen runtime's accept loop calls check_fp_faults()
//    after every turn (and a long operation may call it when it ends): a
//    raised flag is passed to the reporter (an on-screen warning) and
//    cleared, and the program goes on.
struct FpFaults {
  bool divide_by_zero = false;
  bool overflow = false;
  bool invalid = false;

  bool any() const { return divide_by_zero || overflow || invalid; }
  FpFaults& operator|=(const FpFaults& other);
};

void clear_fp_faults();
FpFaults read_fp_faults();

// Collects the faults raised while it lives. Flags raised before it was made
// are set aside and come back when it ends; the faults it collected are
// handed on to an enclosing collector, or dropped by the outermost one (its
// owner has read and reported them). Collectors nest like scopes.
class FpFaultCollector {
 public:
  FpFaultCollector();
  ~FpFaultCollector();
  FpFaultCollector(const FpFaultCollector&) = delete;
  FpFaultCollector& operator=(const FpFaultCollector&) = delete;

  // Faults raised since construction (including those of nested collectors
  // that have ended); read it while this is the innermost collector.
  FpFaults faults() const;

 private:
  FpFaults outer_;
  FpFaultCollector* parent_;
};

// Called with the faults found by check_fp_faults. The default reporter
// writes one line to standard error; the screen runtime installs its own.
using FpFaultReporter = std::function<void(const FpFaults&)>;
void set_fp_fault_reporter(FpFaultReporter reporter);

// Outside any collector: when a flag is raised, clear the flags and call the
// reporter. Inside a collector it does nothing (the collector's owner
// reports). Returns true when it reported.
bool check_fp_faults();

}  // namespace platform
