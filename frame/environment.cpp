/*
 * Reads environment variables as strings and gathers the print settings from them.
 */
#include "frame/environment.h"

#include <cstdlib>
#include <utility>

namespace drav {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, which must not reach the string constructor; unset
  // and empty therefore look alike to callers.
  return value == nullptr ? std::string() : std::string(value);
}

platform::PrintDeviceConfig PrintDeviceConfigFromEnvironment() {
  platform::PrintDeviceConfig config;
  for (const char* port : {"LPT1", "LPT2", "LPT3", "LPT4", "COM1", "COM2", "COM3", "COM4"}) {
    std::string path = EnvironmentValue(("DRAV_PORT_" + std::string(port)).c_str());
    // Only ports with a path get an entry in the map.
    if (!path.empty()) config.port_files[port] = std::move(path);
  }
  config.default_printer_command = EnvironmentValue("DRAV_LP_COMMAND");
  return config;
}

}  // namespace drav
