// Shared globals of the data maintenance screens, in one place.
#pragma once

#include <array>

#include "frame/monthly_indicators.h"
#include "maintenance/registration_order.h"
#include "platform/decimal.h"

namespace drav {

// Nine values in the monthly record's field order, indexed by Indicator::Id.
// The monthly data form fills the market values with the month before the
// one on the form (the previous values of its entry rule) and uses the CPI
// and unemployment slots as its entries for the month two before; the
// what-if form fills them with the newest real month. Nothing keeps them
// from one form to the other.
extern std::array<platform::Decimal<7, 2>, kIndicatorCount> LastRealData;

// The registration order and its comment lines, as the order form last left
// them: blank at start (ClearRegistrationOrder, part of InitModuleDrav), kept
// for the run, never written to a keyed file.
extern RegistrationOrderValues RegistrationOrder;
extern RegistrationCommentLines RegistrationComments;

// Start values of the registration order (part of InitModuleDrav).
void ClearRegistrationOrder();

}  // namespace drav
