// SAYINGS fixtures for the famous sayings tests: a file in a temporary
// folder (the test's current directory), open through the program's file
// object (Sayings, buffer Say), and the virtual screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/records.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/temp_folder.h"

namespace drav::test {

class SayingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ASSERT_EQ(Sayings.create(), 0);
    ASSERT_EQ(Sayings.open(), 0);
  }
  void TearDown() override {
    PrintDestination.clear();
    static_cast<void>(Sayings.close());  // the next test creates its own file
    ClearKeyedRecordBuffers();
  }

  // Sayings first..last: "Saying n", "second line of n", "third line of n".
  void AddSayings(int first, int last) {
    for (int n = first; n <= last; ++n) {
      Sayings.clear();
      Say.NUMBER = static_cast<std::int16_t>(n);
      Say.LINE1.assign_cut("Saying " + std::to_string(n));
      Say.LINE2.assign_cut("second line of " + std::to_string(n));
      Say.LINE3.assign_cut("third line of " + std::to_string(n));
      ASSERT_EQ(Sayings.add(), 0) << n;
    }
  }

  // The stored sayings in number order, as "n:line1|line2|line3" (Say is
  // left as it was).
  std::vector<std::string> Stored() {
    const SayingRecord saved = Say;
    std::vector<std::string> sayings;
    Sayings.clear();
    if (Sayings.set_key(SayKNumber) == 0) {
      while (Sayings.next() == 0) {
        sayings.push_back(std::to_string(Say.NUMBER) + ":" + Say.LINE1.str() + "|" +
                          Say.LINE2.str() + "|" + Say.LINE3.str());
      }
    }
    Say = saved;
    return sayings;
  }
  // Saying n as Stored() shows it, from AddSayings.
  static std::string Added(int n) {
    const std::string number = std::to_string(n);
    return number + ":Saying " + number + "|second line of " + number + "|third line of " + number;
  }
  bool Showing(const std::string& text) const {
    return screen_.snapshot().find(text) != std::string::npos;
  }

  drav_test::TempFolder folder_{true};
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

}  // namespace drav::test
