// Program start: the module initialisation and the main procedure.
//
// Start order: the arithmetic mode is set first (main), then InitModuleDrav
// gives every shared global its start value, then MainProgram runs the
// program until the user quits. The other modules need no initialisation.
#pragma once

namespace drav {

// Start values of the shared globals: the warning lines, the report routing
// and title, the print destination, the progress scratch, the action line
// messages, the model's globals (trader advice), the chart selection, the
// maintenance globals (the baseline choice and index values, the
// registration order); the four keyed record buffers cleared (blanks and
// zeros). A subsystem whose globals need start values adds its initialiser
// here.
void InitModuleDrav();

// Names the help file DRAV.HLP of the program files, sets up the print
// devices from the environment (frame/environment.h), clears the screen in
// colour 7, opens SAYINGS and SETUPS (a folder without them stops the
// program, leaving nothing behind), re-creates WHATIF empty (the result is
// not tested: a failure shows when the what-if list opens it) and runs
// MainMenu. Needs an active screen session and the data folder as the
// current directory.
void MainProgram();

}  // namespace drav
