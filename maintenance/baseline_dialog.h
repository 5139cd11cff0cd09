// BaselineDialog: the user picks the series to move to a new index base,
// the S&P 500 or the CPI (BaselineChoice, kept for the run); Ok runs
// ChangeBaseIndex for it and comes back; Help shows the help; Exit or Esc
// returns to the menu.
#pragma once

namespace drav {

void BaselineDialog();

}  // namespace drav
