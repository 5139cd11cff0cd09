// MainMenu: the user interface's main procedure and the program's only
// dispatcher.
#pragma once

namespace drav {

// Opens SAYINGS and SETUPS, takes the print destination and the opening
// notice switch from SETUPS record 1, shows the welcome window with a saying
// (and the notice when switched on, or when there is no record 1), then runs
// the pulldown menu until "O&K to &Quit?" is chosen. The highlight returns
// to the item used last whenever the menu reopens.
void MainMenu();

}  // namespace drav
