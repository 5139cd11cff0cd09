// Program entry: sets the arithmetic mode before anything computes.
#include <cstdio>
#include <cstring>

#include "app/version.h"
#include "platform/real_mode.h"

int main(int argc, char** argv) {
  platform::set_arithmetic_mode();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("drav %s\n", drav::ProgramVersion());
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: drav [--data DIR] [--help] [--version]\n");
      return 0;
    }
  }
  return 0;
}
