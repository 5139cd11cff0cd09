/*
 * Pins the rules for where a report goes: which destinations are accepted, the device name each
 * one becomes, which devices count as parallel printers, and how the warnings are worded.
 */
#include <gtest/gtest.h>

#include "frame/print_destination.h"

namespace {

TEST(PrintDestination, OnlyTheKnownDestinationsAreAccepted) {
  // Trailing blanks are ignored and an all-blank destination is accepted, but a leading blank,
  // lower case or a port number outside 1 to 4 is refused.
  for (const char* ok : {"", "      ", "FILE", "FILE  ", "LPT1", "LPT4", "COM1", "COM4  "})
    EXPECT_TRUE(drav::IsAcceptedPrintDestination(ok)) << '"' << ok << '"';
  for (const char* bad :
       {"LPT0", "LPT5", "COM9", "lpt1", "file", "PRN", "/tmp/x", "../a", " LPT1", "LPT10"})
    EXPECT_FALSE(drav::IsAcceptedPrintDestination(bad)) << '"' << bad << '"';

  bool refused = false;
  EXPECT_EQ(drav::AcceptedPrintDestination("COM2  ", refused), "COM2");
  EXPECT_FALSE(refused);
  // A refused destination is replaced by LPT1, and the flag tells the caller so.
  EXPECT_EQ(drav::AcceptedPrintDestination("/etc/x", refused), "LPT1");
  EXPECT_TRUE(refused);
}

TEST(PrintDestination, FileGoesToDatafileTxtAndOnlyLptPortsAreTested) {
  EXPECT_EQ(drav::ReportDeviceName("FILE  "), "DATAFILE.TXT");
  EXPECT_EQ(drav::ReportDeviceName("LPT2  "), "LPT2");
  EXPECT_EQ(drav::ReportDeviceName("      "), "");
  // This test is looser than the acceptance above: leading blanks, lower case and LPT9 pass, but a
  // digit must follow the letters.
  for (const char* tested : {"LPT1", "  lpt2", "LPT9"})
    EXPECT_TRUE(drav::IsParallelPrinter(tested)) << tested;
  for (const char* untested : {"COM1", "DATAFILE.TXT", "", "LPT", "LPTX"})
    EXPECT_FALSE(drav::IsParallelPrinter(untested)) << untested;
}

TEST(PrintDestination, WarningWordings) {
  auto listing = drav::OfflineWarningLines(drav::OfflineWording::kListing);
  EXPECT_EQ(listing[0], "The Printer is OffLine!");
  EXPECT_EQ(listing[1], "");
  EXPECT_EQ(listing[2], "Please Correct the Situation!");
  auto order = drav::OfflineWarningLines(drav::OfflineWording::kOrderForm);
  EXPECT_EQ(order[0], "The Printer is Off-Line!");
  EXPECT_EQ(order[1], "Please correct this situation");
  EXPECT_EQ(order[2], "");
  // An empty device name reads as the default printer, and the part of the error before the colon
  // is dropped. The last argument picks the third line: false for nothing printed, true for an
  // incomplete report.
  auto failure = drav::DeviceFailureLines("", "lp: No such file or directory", false);
  EXPECT_EQ(failure[0], "Cannot print to the default printer:");
  EXPECT_EQ(failure[1], "No such file or directory");
  EXPECT_EQ(failure[2], "Nothing was printed.");
  auto broken =
      drav::DeviceFailureLines("COM1", "/dev/ttyS0: the device does not accept output", true);
  EXPECT_EQ(broken[0], "Cannot print to COM1:");
  EXPECT_EQ(broken[1], "the device does not accept output");
  EXPECT_EQ(broken[2], "The report is incomplete.");
}

}  // namespace
