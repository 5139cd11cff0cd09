// What the program reads from its environment.
//
// The print devices follow these variables, read once at start
// (MainProgram):
//   DRAV_PORT_LPT1..DRAV_PORT_LPT4, DRAV_PORT_COM1..DRAV_PORT_COM4
//       point that port at a file, which it appends to (created, owner-only,
//       when missing);
//   DRAV_LP_COMMAND
//       the program that replaces `lp` for the default printer (run without
//       arguments, the report on its standard input).
// An unset or empty variable leaves its device as it is.
#pragma once

#include <string>

#include "platform/print_device.h"

namespace drav {

// The value of an environment variable; empty when it is not set.
std::string EnvironmentValue(const char* name);

// The print devices' configuration from the variables above.
platform::PrintDeviceConfig PrintDeviceConfigFromEnvironment();

}  // namespace drav
