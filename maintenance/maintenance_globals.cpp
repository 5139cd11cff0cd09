#include "maintenance/maintenance_globals.h"

namespace drav {

LastRealDataValues LastRealData{};

void LastRealDataValues::Clear() {
  for (platform::Decimal<7, 2>* slot :
       {&S_P500, &PRIME, &TBILL, &TBOND, &CPI, &UNEMP, &SPDIVM, &SPPEM, &GOLD}) {
    slot->clear();
  }
}

}  // namespace drav
