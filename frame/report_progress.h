// ReportProgressWindow: the small window that shows the page and line a
// listing has reached while it prints.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace drav {

class ReportProgressWindow {
 public:
  ReportProgressWindow();
  void Open();
  void Close();
  // Shows the report's page and line counters.
  void Show(int page, int line);

 private:
  int16_t page_ = 0;  // shown by window_
  uint8_t line_ = 0;
  platform::Window window_;
};

}  // namespace drav
