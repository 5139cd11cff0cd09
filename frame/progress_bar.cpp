/*
 * Turns a count and a total into the text of a bar with a fixed number of cells.
 */
#include "frame/progress_bar.h"

#include "platform/real.h"

namespace drav {

using platform::Real;

int ProgressFilledCells(long count, long total) {
  if (total < 1) return 0;
  const Real share = static_cast<Real>(count) / static_cast<Real>(total);
  // Multiplying first would change results: 3 x 50 / 15 is exactly 10, not the 9 cells that
  // dividing first gives.
  const Real cells = share * static_cast<Real>(kProgressCells);
  if (!(cells > 0)) return 0;
  // Clamped before the cast, so a count far above the total cannot overflow int.
  if (cells >= kProgressCells) return kProgressCells;
  return static_cast<int>(cells);  // truncates toward zero; range checked
}

std::string ProgressBarText(int filled, std::string_view fill, std::string_view rest) {
  if (filled < 0) filled = 0;
  if (filled > kProgressCells) filled = kProgressCells;
  std::string s;
  for (int i = 0; i < filled; ++i) s += fill;
  for (int i = filled; i < kProgressCells; ++i) s += rest;
  return s;
}

}  // namespace drav
