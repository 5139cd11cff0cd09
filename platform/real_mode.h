// Real arithmetic mode of the whole program.
//
// Every real computation runs in x86-64 extended precision (long double,
// 64-bit mantissa) with each operation rounded toward zero. The mode is set
// once, first thing in main (and in every test main), before anything
// computes; static initialisers must do no floating-point work.
#pragma once

namespace platform {

// Switches the FPU (x87 and SSE) to round-toward-zero.
void set_arithmetic_mode();

}  // namespace platform
