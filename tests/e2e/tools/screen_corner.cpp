// Test tool of the end-to-end tests: writes through the terminal backend a
// text on the top row and marks in the four corners of the 80x25 screen,
// the bottom-right cell last, and waits for a key; the first key changes
// the bottom-right mark alone (in another colour), the second ends the
// tool.
//
//   screen_corner
#include <cstdio>
#include <string>

#include "platform/ncurses_terminal.h"
#include "platform/real_mode.h"
#include "platform/screen.h"

int main() {
  platform::set_arithmetic_mode();
  platform::TerminalScreen terminal;
  if (!terminal.start()) {
    std::fprintf(stderr, "screen_corner: %s\n", terminal.error().c_str());
    return 1;
  }
  {
    platform::ScreenSession session(terminal);
    platform::clear_screen();
    platform::show_at(1, 1, "top row");
    platform::show_at(1, 80, "1");
    platform::show_at(25, 1, "3" + std::string(78, '-'));
    platform::show_at(25, 80, "4");
    platform::present_screen();
    platform::read_key();
    platform::show_at(25, 80, "5", 0x4F);
    platform::present_screen();
    platform::read_key();
  }
  terminal.stop();
  return 0;
}
