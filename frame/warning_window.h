// WarningWindow: the framed 9 x 53 window in which ShowWarning
// (frame/file_guard.h) shows the three WarningLines above an Ok button.
#pragma once

#include "platform/window.h"

namespace drav {

// Fields 1-3 the three lines (display, 45 characters), field 4 the Ok button.
const platform::WindowTemplate& WarningWindow();

}  // namespace drav
