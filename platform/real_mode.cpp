/*
 * Sets the rounding direction in the calling thread's floating-point environment.
 */
#include "platform/real_mode.h"

#include <cfenv>

namespace platform {

void set_arithmetic_mode() { std::fesetround(FE_TOWARDZERO); }

}  // namespace platform
