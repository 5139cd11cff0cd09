/*
 * Defines the shared globals and their two start routines; the registration values are cleared
 * apart from the others, so either group can be reset without touching the other.
 */
#include "maintenance/maintenance_globals.h"

namespace drav {

std::array<platform::Decimal<7, 2>, kIndicatorCount> LastRealData{};
RegistrationOrderValues RegistrationOrder;
RegistrationCommentLines RegistrationComments;

void ClearRegistrationOrder() { ClearRegistration(RegistrationOrder, RegistrationComments); }

platform::FixedString<1> BaselineChoice;
platform::Decimal<7, 2> OldIndexValue;
platform::Decimal<7, 2> NewIndexValue;

void InitMaintenanceGlobals() {
  for (platform::Decimal<7, 2>& value : LastRealData) value.clear();
  BaselineChoice.clear();
  OldIndexValue.clear();
  NewIndexValue.clear();
}

}  // namespace drav
