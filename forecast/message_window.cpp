/*
 * Returns a fresh template by value, so each caller can add its message to its own copy.
 */
#include "forecast/message_window.h"

namespace drav {

platform::WindowTemplate MessageWindowFrame() {
  platform::WindowTemplate w;
  w.rows = 3;
  w.columns = 52;
  w.attr = 0x4F;
  platform::add_block_frame(w, platform::BlockFrameTop::kHalfTop);
  return w;
}

}  // namespace drav
