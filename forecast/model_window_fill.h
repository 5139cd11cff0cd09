// Filling the model window from monthly records (the file loader and the
// in-memory history share it).
#pragma once

#include "frame/records.h"

namespace drav {

// Every element of every window series to 0.
void ClearWindow();

// Element k of the nine series from a monthly record (CPI and UNEMP go last
// in the window; each field goes in unchanged).
void CopyMonth(int k, const MonthlyRecord& record);

}  // namespace drav
