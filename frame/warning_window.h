// WarningWindow: the framed 9 x 53 window in which ShowWarning
// (frame/file_guard.h) shows the three WarningLines above an Ok button.
#pragma once

#include "platform/window.h"

namespace drav {

// Fields of the warning window, by number.
struct WarningField {
  enum Id : int {
    kLine1 = 1,  // the three WarningLines (display, 45 characters)
    kLine2,
    kLine3,
    kOk,
  };
};

// Its fields show the WarningLines globals.
const platform::WindowTemplate& WarningWindow();

}  // namespace drav
