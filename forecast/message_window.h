// The message window of a long computation: a 3 x 52 frame in bright white
// on red, in which the forecast and the trading history say what they are
// doing while they compute.
#pragma once

#include "platform/window.h"

namespace drav {

// The frame alone; row 2, columns 2 to 51, is left for the message.
platform::WindowTemplate MessageWindowFrame();

}  // namespace drav
