// Storing a model result into a DECIMAL.
#pragma once

#include <cfenv>
#include <cstdint>

#include "platform/decimal.h"

namespace drav {

// Stores x by the store rule. A value the field cannot hold (beyond its
// digits, or not finite after a division by zero) leaves 0 and raises the
// matching floating-point flag, so that the model run's fault collector
// reports it like any other real fault.
template <int P, int D>
void StoreModelDecimal(platform::Decimal<P, D>& field, platform::Real x) {
  const platform::StoreStatus status = field.store(x);
  if (status == platform::StoreStatus::kOk) return;
  field.clear();
  std::feraiseexcept(status == platform::StoreStatus::kOverflow ? FE_OVERFLOW : FE_INVALID);
}

// Stores a value already scaled to the field's places, likewise.
template <int P, int D>
void StoreModelScaled(platform::Decimal<P, D>& field, int64_t scaled) {
  if (field.store_scaled(scaled) == platform::StoreStatus::kOk) return;
  field.clear();
  std::feraiseexcept(FE_OVERFLOW);
}

}  // namespace drav
