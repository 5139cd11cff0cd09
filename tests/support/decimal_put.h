// Setting a decimal field in a test from its scaled value.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/decimal.h"

namespace drav_test {

// Stores `scaled` (the value times 10^D) into `field`; it must fit.
template <int P, int D>
void Put(platform::Decimal<P, D>& field, std::int64_t scaled) {
  EXPECT_EQ(field.store_scaled(scaled), platform::StoreStatus::kOk) << scaled;
}

}  // namespace drav_test
