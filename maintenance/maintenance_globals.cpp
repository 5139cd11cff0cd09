#include "maintenance/maintenance_globals.h"

namespace drav {

std::array<platform::Decimal<7, 2>, kIndicatorCount> LastRealData{};
RegistrationOrderValues RegistrationOrder;
RegistrationCommentLines RegistrationComments;

void ClearRegistrationOrder() { ClearRegistration(RegistrationOrder, RegistrationComments); }

}  // namespace drav
