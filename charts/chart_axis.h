// What the three charts share: the cell of a value on an axis, the mark
// written at a row and column of the screen outside the window's fields, and
// the loop that keeps a chart on the screen.
#pragma once

#include <optional>

#include "frame/file_guard.h"
#include "frame/records.h"
#include "platform/real.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

// The cell (row or column) of a value on an axis that spans `range` over
// `steps` cells: INT(distance / (range / steps) + origin), the scale stored
// as a REAL (double) as the charts keep it, `distance` the signed distance
// of the value from the extreme that lies at `origin`. A value beyond an
// extreme thus lies beyond the axis's end, where it may fall off the screen.
// A flat axis (range 0) puts a value at its extreme on the middle cell
// (origin + steps / 2) and any other value off the screen. nullopt for a
// cell that no screen position can hold.
std::optional<int> AxisCell(platform::Real distance, platform::Real range, int steps, int origin);

// Writes the single character `mark` at (row, column) of the screen over
// whatever is there; a position off the screen (or none) writes nothing.
void PlotMark(std::optional<int> row, std::optional<int> column, char mark);

// Opens the chart's window and, before every turn, draws the chart again
// (draw_turn()), until its Exit button (or an interrupt) ends it. DRAVDATA
// was opened by the preparation: opening it here only confirms it.
template <class DrawTurn>
void RunChartWindow(platform::Window& window, int exit_field, DrawTurn draw_turn) {
  OpenFileChecked(DravData);
  window.open();
  window.display();
  for (;;) {
    draw_turn();
    if (window.accept() == exit_field || platform::interrupt_requested()) break;
  }
  window.close();
}

}  // namespace drav
