#include "forecast/message_window.h"

namespace drav {

platform::WindowTemplate MessageWindowFrame() {
  platform::WindowTemplate w;
  w.rows = 3;
  w.columns = 52;
  w.attr = 0x4F;
  w.texts = {{1, 1, "█" + platform::repeat_text("▀", 50) + "█"},
             {2, 1, "█"},
             {2, 52, "█"},
             {3, 1, "█" + platform::repeat_text("▄", 50) + "█"}};
  return w;
}

}  // namespace drav
