/*
 * Judges a typed figure against an earlier one; zero is tested first because it would otherwise
 * fall below the lower bound of a positive previous value.
 */
#include "maintenance/monthly_entry_rule.h"

namespace drav {

EntryVerdict JudgeEntry(platform::Real value, platform::Real previous) {
  using platform::Real;
  if (platform::real_eq(value, 0)) return EntryVerdict::kTakePrevious;
  const Real low = Real{0.9} * previous;
  const Real high = Real{1.1} * previous;
  if (platform::real_lt(value, low) || platform::real_gt(value, high)) {
    return EntryVerdict::kOutOfRange;
  }
  return EntryVerdict::kAccepted;
}

}  // namespace drav
