// The warnings around printing on the virtual screen.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/print_destination_warnings.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/print_device_setup.h"

namespace drav {
namespace {

// Runs PrinterReadyOrWarn on a scripted virtual screen and checks its answer and its warning box.
// A parallel port that cannot be opened gives a box, in either of two wordings, and false; a
// serial port, a file name and an empty device name give true and no box. Warning ties the two
// together by recording the screen while the box is still up.
class PrintWarnings : public ::testing::Test {
 protected:
  // Runs `action`, acknowledging one warning if it shows; returns the screen
  // as the warning showed it (empty when none showed).
  template <class Action>
  std::string Warning(Action action) {
    std::string shown;
    platform::VirtualScreen screen;
    platform::ScreenSession session(screen);
    // Queued before the action, because a box holds the action until Enter is read. The snapshot
    // has to come first, as Enter takes the box away.
    screen.then([&] { shown = screen.snapshot(); }).key(platform::kEnterKey);
    action();
    return shown;
  }
  drav_test::PrintDeviceSetup setup_;
};

TEST_F(PrintWarnings, AParallelPrinterNotReadyIsWarnedAboutInEitherWording) {
  setup_.point_port_at("LPT2", "/nonexistent-dir/lpt2");
  bool ready = true;
  std::string listing =
      Warning([&] { ready = PrinterReadyOrWarn("LPT2", OfflineWording::kListing); });
  EXPECT_FALSE(ready);
  EXPECT_NE(listing.find("The Printer is OffLine!"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Please Correct the Situation!"), std::string::npos);
  std::string order =
      Warning([&] { ready = PrinterReadyOrWarn("LPT2", OfflineWording::kOrderForm); });
  EXPECT_FALSE(ready);
  EXPECT_NE(order.find("The Printer is Off-Line!"), std::string::npos) << order;
  EXPECT_NE(order.find("Please correct this situation"), std::string::npos);
  // The shared warning lines must be blank again once the box has closed.
  EXPECT_TRUE(WarningLines.WarningLine1.empty());
}

TEST_F(PrintWarnings, SerialPortsFilesAndTheDefaultPrinterAreNotTested) {
  setup_.point_port_at("COM1", "/nonexistent-dir/com1");
  for (const char* device : {"COM1", "DATAFILE.TXT", ""}) {
    bool ready = false;
    EXPECT_EQ(Warning([&] { ready = PrinterReadyOrWarn(device, OfflineWording::kListing); }), "")
        << device;
    EXPECT_TRUE(ready) << device;
  }
}

}  // namespace
}  // namespace drav
