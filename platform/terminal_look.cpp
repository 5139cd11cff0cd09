/*
 * Splits the attribute byte into colours and fits them to the terminal; the hot letter comes last,
 * as it may turn over the boldness already chosen.
 */
#include "platform/terminal_look.h"

namespace platform {

CellLook look_of(const Cell& cell, const TerminalAbilities& terminal) {
  const int fg = cell.attr & 0x0F;
  const int bg = (cell.attr >> 4) & 0x07;
  CellLook look;
  if (terminal.colour) {
    look.foreground = terminal.bright_colours ? fg : (fg & 7);
    look.background = bg;
    // With 8 colours, foreground 15 shows as 7 in bold.
    look.bold = !terminal.bright_colours && fg >= 8;
  } else {
    look.reverse = bg >= 2;
    look.bold = fg >= 8;
  }
  if (cell.hot_letter) {
    if (terminal.underline) {
      look.underline = true;
    } else {
      look.bold = !look.bold;
    }
  }
  return look;
}

}  // namespace platform
