// How the terminal backend shows a screen cell, by what the terminal can do.
//
// With colours the attribute byte's foreground and background are used (a
// terminal of 8 colours shows a bright foreground as its base colour in
// bold). Without colours (none, or NO_COLOR set) the attribute maps to
// normal, bold (bright foreground) and reverse video (a light background).
// A hot letter is underlined where the terminal can underline, else its
// boldness is turned over (a hot letter has the brightness of the caption
// around it, so it then stands out as bold in a plain caption and plain in
// a bold one); with colours or without, so it shows also where colours do
// not.
#pragma once

#include "platform/screen_cells.h"

namespace platform {

struct TerminalAbilities {
  bool colour = false;          // colours are used
  bool bright_colours = false;  // 16 foreground colours (else 8 and bold)
  bool underline = false;       // the terminal can underline
};

struct CellLook {
  int foreground = -1;  // colour 0-15 (0-7 with 8 colours); -1 without colours
  int background = -1;  // colour 0-7; -1 without colours
  bool bold = false;
  bool reverse = false;
  bool underline = false;
};

CellLook look_of(const Cell& cell, const TerminalAbilities& terminal);

}  // namespace platform
