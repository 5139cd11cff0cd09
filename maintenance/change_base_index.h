// ChangeBaseIndex: converts the series chosen in BaselineChoice (S&P 500 or
// CPI) to a new index base, after showing its eight newest months.
//
// The user types one month's value on the OLD and on the NEW index
// (OldIndexValue, NewIndexValue, kept for the run). Both must be above 0 and
// differ: completing NEW (Enter, Tab) or pressing Change Index with values
// that are not is refused with two beeps and the refusal window, and the
// window closes with nothing changed. Change Index with valid values
// multiplies the series in every month by NEW / OLD, all or nothing
// (maintenance/baseline_conversion.h), under a bar of 50 cells, ends with a
// message of how many months were converted (or why nothing was), and
// closes the window. Exit or Esc leaves without a change. Without a chosen
// series it refuses with a message before the window opens.
#pragma once

namespace drav {

void ChangeBaseIndex();

}  // namespace drav
