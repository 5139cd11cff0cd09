// The message window of the forecast and the trading history, as drawn.
#include <gtest/gtest.h>

#include "forecast/message_window.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"

namespace drav {
namespace {

TEST(MessageWindow, AFrameOfFiftyTwoColumnsAroundTheMessageRow) {
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
  platform::WindowTemplate t = MessageWindowFrame();
  t.row = 5;
  t.column = 10;
  t.texts.push_back({2, 18, "Computing Forecast"});
  platform::Window window(t);
  window.open();
  platform::present_screen();
  EXPECT_EQ(screen.text_at(5, 10, 61), "█" + platform::repeat_text("▀", 50) + "█");
  EXPECT_EQ(screen.text_at(6, 10, 61), "█" + std::string(16, ' ') + "Computing Forecast" + std::string(16, ' ') + "█");
  EXPECT_EQ(screen.text_at(7, 10, 61), "█" + platform::repeat_text("▄", 50) + "█");
  EXPECT_EQ(screen.attr_at(6, 30), 0x4F);  // bright white on red
  window.close();
}

}  // namespace
}  // namespace drav
