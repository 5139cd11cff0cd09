// The print devices' configuration changed for one test: ports pointed at
// files, the default printer's command; the previous configuration comes
// back at the end.
#pragma once

#include <string>
#include <utility>

#include "platform/print_device.h"

namespace drav_test {

class PrintDeviceSetup {
 public:
  PrintDeviceSetup() : saved_(platform::print_device_config()) {}
  ~PrintDeviceSetup() { platform::configure_print_devices(saved_); }
  PrintDeviceSetup(const PrintDeviceSetup&) = delete;
  PrintDeviceSetup& operator=(const PrintDeviceSetup&) = delete;

  // `port` ("LPT2", "COM1", ...) appends to `path` from now on.
  void point_port_at(const std::string& port, const std::string& path) {
    platform::PrintDeviceConfig config = platform::print_device_config();
    config.port_files[port] = path;
    platform::configure_print_devices(std::move(config));
  }
  // The default printer runs `command` from now on.
  void use_default_printer_command(const std::string& command) {
    platform::PrintDeviceConfig config = platform::print_device_config();
    config.default_printer_command = command;
    platform::configure_print_devices(std::move(config));
  }

 private:
  platform::PrintDeviceConfig saved_;
};

}  // namespace drav_test
