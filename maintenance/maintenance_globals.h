// Shared globals of the data maintenance screens, in one place.
#pragma once

#include "platform/decimal.h"

namespace drav {

// Nine values in the monthly record's field order. The monthly data form
// fills the market values with the month before the one on the form (the
// previous values of its entry rule) and uses the CPI and unemployment
// slots as its entries for the month two before; the what-if form fills
// them with the newest real month. Nothing keeps them from one form to the
// other.
struct LastRealDataValues {
  platform::Decimal<7, 2> S_P500;
  platform::Decimal<7, 2> PRIME;
  platform::Decimal<7, 2> TBILL;
  platform::Decimal<7, 2> TBOND;
  platform::Decimal<7, 2> CPI;
  platform::Decimal<7, 2> UNEMP;
  platform::Decimal<7, 2> SPDIVM;
  platform::Decimal<7, 2> SPPEM;
  platform::Decimal<7, 2> GOLD;

  void Clear();
};
extern LastRealDataValues LastRealData;

}  // namespace drav
