// The frame's shared globals, in one place.
//
// Procedures pass work to one another through these rather than through
// arguments. InitModuleDrav (app/start_up.h) gives every one of them its
// start value before any procedure runs; static initialisation leaves the
// texts zero-filled, not blank, so nothing may read them before it.
//
// Globals of other subsystems that InitModuleDrav also blanks live with their
// owners: OutputDevice, ForecastTitle and the report routing with the
// forecast procedure, TraderAdvice and the trading report's asset name with
// the model, the registration order with its form. Their owners add their
// clearing to InitModuleDrav.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fixed_string.h"

namespace drav {

// The three lines that ShowWarning shows; a caller fills them, ShowWarning
// blanks them once the user has acknowledged the window.
struct WarningLineGroup {
  platform::FixedString<45> WarningLine1;
  platform::FixedString<45> WarningLine2;
  platform::FixedString<45> WarningLine3;

  // Sets the three lines, each cut to 45 characters.
  void Set(std::string_view line1, std::string_view line2, std::string_view line3);
  void Clear();
};
extern WarningLineGroup WarningLines;

// Working copy of SET:DESTINATION that every report reads: blank (the default
// printer), "FILE" or a port name. Set by MainMenu at start, changed by the
// printer setup form.
extern platform::FixedString<6> PrintDestination;

// Scratch of the long operations (rebase, export, graph preparation): a bar
// of 50 cells, a 13-character message and the counters; a counted bar has
// INT(ProgressCount / total * 50) filled cells (frame/progress_bar.h). The
// bar is the UTF-8 text of its 50 cells (ProgressBarText), empty when blank.
extern std::string ProgressBar;
extern platform::FixedString<13> ProgressMessage;
extern std::int32_t ProgressLength;
extern std::int32_t ProgressTotal;
extern std::int32_t ProgressCount;

// The action lines of the update forms: "Record will be added" and "Record
// will be changed" from program start on; nothing changes them.
extern platform::FixedString<30> AddRecordMessage;
extern platform::FixedString<30> ChangeRecordMessage;

// Start values of the globals above (part of InitModuleDrav).
void InitFrameGlobals();

}  // namespace drav
