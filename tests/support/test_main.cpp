// Test main: the same arithmetic mode as the program's main.
#include <gtest/gtest.h>

#include "platform/real_mode.h"

int main(int argc, char** argv) {
  platform::set_arithmetic_mode();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
