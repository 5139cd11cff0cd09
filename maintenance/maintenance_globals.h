// Shared globals of the data maintenance screens, in one place.
#pragma once

#include <array>

#include "frame/monthly_indicators.h"
#include "maintenance/registration_order.h"
#include "platform/decimal.h"
#include "platform/fixed_string.h"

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

// The series the baseline adjustment converts: "S" the S&P 500, "C" the CPI,
// blank until the user chooses one. Kept for the whole run, so the last
// choice stays selected.
extern platform::FixedString<1> BaselineChoice;

// One month's value on the old and on the new index; the conversion
// multiplies the series by NewIndexValue / OldIndexValue. Kept for the whole
// run, so the window shows the last values when it opens again.
extern platform::Decimal<7, 2> OldIndexValue;
extern platform::Decimal<7, 2> NewIndexValue;

// Start values of the globals above (part of InitModuleDrav): zeros and a
// blank choice.
void InitMaintenanceGlobals();

}  // namespace drav
