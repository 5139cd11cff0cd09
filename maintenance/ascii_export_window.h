// The window of the text export: what it will write, its progress bar and
// the Ok and Exit buttons.
#pragma once

#include <string>

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the export window, by number.
struct AsciiExportField {
  enum Id : int { kBar = 1, kOk, kExit };
};

// 14 x 80, centred, double-line frame, help "Make ASCII": field 1 shows
// `bar` (ProgressBar); Exit is also Esc.
platform::WindowTemplate AsciiExportWindow(std::string& bar);

}  // namespace drav
