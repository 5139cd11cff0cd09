// Benchmark main: the same arithmetic mode as the program's main.
#include <benchmark/benchmark.h>

#include "platform/real_mode.h"

int main(int argc, char** argv) {
  platform::set_arithmetic_mode();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
