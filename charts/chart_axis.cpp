/*
 * Maps values to screen cells and writes single marks, where an empty cell means nothing is drawn.
 */
#include "charts/chart_axis.h"

#include <string>

#include "platform/screen.h"

namespace drav {

std::optional<int> AxisCell(platform::Real distance, platform::Real range, int steps, int origin) {
  const double scale = static_cast<double>(range / steps);
  if (scale == 0) {
    if (distance == 0) return origin + steps / 2;
    return std::nullopt;
  }
  // A distance of 30 in a range of 100 over 20 steps from origin 2 gives 30 / 5 + 2 = 8.
  const std::optional<int32_t> cell =
      platform::to_long(platform::real_int(distance / platform::Real(scale) + origin));
  if (!cell) return std::nullopt;
  return *cell;
}

void PlotMark(std::optional<int> row, std::optional<int> column, char mark) {
  if (!row || !column) return;
  platform::show_at(*row, *column, std::string(1, mark));
}

}  // namespace drav
