// The print devices' set-up from the DRAV_* environment variables.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

#include "frame/environment.h"
#include "platform/print_device.h"
#include "support/print_device_setup.h"

namespace drav {
namespace {

// Sets (or, with nullopt, unsets) an environment variable for the life of a
// test; the previous value comes back at the end.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object, as the literals
  // here do. The old value is copied, because setenv may invalidate what getenv returned.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty old value is set back as empty, and only a variable that did not exist is unset.
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly too late.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(PrintEnvironment, PortsAndThePrintCommandComeFromTheDravVariables) {
  // Every port variable is fixed here, set or unset, because the exact map comparison below would
  // otherwise depend on the environment of whoever runs the test.
  ScopedEnv lpt1("DRAV_PORT_LPT1", "/tmp/lpt1.out");
  ScopedEnv lpt2("DRAV_PORT_LPT2", "");  // empty: the port stays its device
  ScopedEnv lpt3("DRAV_PORT_LPT3", std::nullopt);
  ScopedEnv lpt4("DRAV_PORT_LPT4", std::nullopt);
  ScopedEnv lpt5("DRAV_PORT_LPT5", "/tmp/lpt5.out");  // no such port
  ScopedEnv com1("DRAV_PORT_COM1", std::nullopt);
  ScopedEnv com2("DRAV_PORT_COM2", std::nullopt);
  ScopedEnv com3("DRAV_PORT_COM3", std::nullopt);
  ScopedEnv com4("DRAV_PORT_COM4", "/tmp/com4.out");
  ScopedEnv command("DRAV_LP_COMMAND", "/opt/fake-lp");
  const platform::PrintDeviceConfig config = PrintDeviceConfigFromEnvironment();
  EXPECT_EQ(config.port_files, (std::map<std::string, std::string>{{"COM4", "/tmp/com4.out"},
                                                                   {"LPT1", "/tmp/lpt1.out"}}));
  EXPECT_EQ(config.default_printer_command, "/opt/fake-lp");

  drav_test::PrintDeviceSetup restored_at_the_end;
  platform::configure_print_devices(config);
  // Lower case and a trailing blank still find the port LPT1.
  EXPECT_EQ(platform::resolve_device("lpt1 ").path, "/tmp/lpt1.out");
  EXPECT_EQ(platform::resolve_device("COM4").path, "/tmp/com4.out");
  EXPECT_EQ(platform::resolve_device("").path, "/opt/fake-lp");
  // Finding the prefix at position 0 is a starts-with test.
  EXPECT_EQ(platform::resolve_device("LPT2").path.rfind("/dev/", 0), 0u);
  EXPECT_EQ(platform::resolve_device("COM1").path, "/dev/ttyS0");

  // This object is destroyed before the earlier one for the same name, so the original value is
  // the last to be restored.
  ScopedEnv no_command("DRAV_LP_COMMAND", "");
  EXPECT_EQ(PrintDeviceConfigFromEnvironment().default_printer_command, "");
}

}  // namespace
}  // namespace drav
