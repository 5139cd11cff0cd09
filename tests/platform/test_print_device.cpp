/*
 * Checks how a device name is resolved to a port, a file or the default printer, and how output
 * reaches it. A device is opened, written to and closed; any of these steps can fail and then
 * leaves a message in the error string. PrintDeviceSetup points ports and the print command at
 * files, FIFOs and small scripts in a temporary folder, so no real printer is needed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/print_device.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/temp_folder.h"

namespace {

using drav_test::ReadAll;
using platform::DeviceTarget;

// Closing the device before returning lets the caller read the output at once. A failed ASSERT
// here leaves just this helper; the calling test runs on.
void print_to(const std::string& device, const std::string& bytes) {
  std::string error;
  auto out = platform::open_print_device(device, error);
  ASSERT_TRUE(out) << error;
  ASSERT_TRUE(out->write(bytes, error)) << error;
  ASSERT_TRUE(out->close(error)) << error;
}

TEST(PrintDevice, NamesResolveToTheirTargets) {
  struct Case {
    const char* name;
    DeviceTarget::Kind kind;
    const char* path;
  } cases[] = {
      {"COM1", DeviceTarget::Kind::kSerialPort, "/dev/ttyS0"},
      {"com4  ", DeviceTarget::Kind::kSerialPort, "/dev/ttyS3"},
      {"DATAFILE.TXT", DeviceTarget::Kind::kFile, "DATAFILE.TXT"},
      {"RPT00001.$$$", DeviceTarget::Kind::kFile, "RPT00001.$$$"},
      {"LPT5", DeviceTarget::Kind::kFile, "LPT5"},
      {"../etc/x", DeviceTarget::Kind::kInvalid, "../etc/x"},
      {"/dev/sda", DeviceTarget::Kind::kInvalid, "/dev/sda"},
  };
  // Port names ignore case and trailing blanks, and are numbered from 1 where the device nodes
  // start at 0, so "com4  " is ttyS3. "LPT5" is no known port and falls through to a plain file
  // name, while names with a slash are refused.
  for (const Case& c : cases) {
    DeviceTarget t = platform::resolve_device(c.name);
    EXPECT_EQ(t.kind, c.kind) << c.name;
    EXPECT_EQ(t.path, c.path) << c.name;
  }
  DeviceTarget lpt = platform::resolve_device("lpt2");
  EXPECT_EQ(lpt.kind, DeviceTarget::Kind::kParallelPort);
  EXPECT_TRUE(lpt.path == "/dev/lp1" || lpt.path == "/dev/usb/lp1") << lpt.path;
  DeviceTarget printer = platform::resolve_device("   ");
  EXPECT_EQ(printer.kind, DeviceTarget::Kind::kDefaultPrinter);
  EXPECT_EQ(printer.path, "lp");
}

TEST(PrintDevice, FileIsAppendedAndPrivateToItsOwner) {
  drav_test::TempFolder folder(true);
  print_to("DATAFILE.TXT", "first\r\n");
  print_to("DATAFILE.TXT", "second\r\n");
  // The second print opens the file anew, so finding both lines shows that opening appends rather
  // than truncates.
  EXPECT_EQ(ReadAll("DATAFILE.TXT"), "first\r\nsecond\r\n");
  struct stat st;
  ASSERT_EQ(::stat("DATAFILE.TXT", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string error;
  EXPECT_FALSE(platform::open_print_device("sub/dir.txt", error));
  EXPECT_FALSE(error.empty());
}

TEST(PrintDevice, PortsPointedAtFilesPrintThereAndLptReadinessFollowsTheOpen) {
  drav_test::TempFolder folder;
  std::string lpt = (folder.path() / "lpt2.out").string();
  std::string com = (folder.path() / "com1.out").string();
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("LPT2", lpt);
  setup.point_port_at("COM1", com);
  EXPECT_TRUE(platform::device_ready("LPT2"));
  print_to("LPT2", "to the printer");
  print_to("COM1", "to the serial port");
  EXPECT_EQ(ReadAll(lpt), "to the printer");
  EXPECT_EQ(ReadAll(com), "to the serial port");

  setup.point_port_at("LPT3", (folder.path() / "missing" / "lpt3").string());
  // The folder "missing" does not exist, so the port cannot be opened. The message must give both
  // the path tried and the system's reason.
  EXPECT_FALSE(platform::device_ready("LPT3"));
  std::string error;
  EXPECT_FALSE(platform::open_print_device("LPT3", error));
  EXPECT_NE(error.find("missing/lpt3"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  // Only parallel ports are tested.
  setup.point_port_at("COM2", (folder.path() / "missing" / "com2").string());
  EXPECT_TRUE(platform::device_ready("COM2"));
  EXPECT_TRUE(platform::device_ready("DATAFILE.TXT"));
}

TEST(PrintDevice, FifoWithoutReaderIsAParallelPrinterNotReady) {
  drav_test::TempFolder folder;
  std::string fifo = (folder.path() / "lp").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("LPT1", fifo);
  // Opening a FIFO for writing normally blocks until a reader appears. With no reader here, the
  // probe has to come back with "not ready" instead of waiting.
  EXPECT_FALSE(platform::device_ready("LPT1"));
}

TEST(PrintDevice, APortThatStopsTakingOutputFailsInsteadOfHanging) {
  drav_test::TempFolder folder;
  std::string fifo = (folder.path() / "ttyS0").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader must be there before the port is opened, so that the open for writing succeeds.
  // O_NONBLOCK lets this open return although no writer exists yet.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // attached, but never reads
  ASSERT_GE(reader, 0);
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("COM1", fifo);
  std::string error;
  auto port = platform::open_print_device("COM1", error);
  ASSERT_TRUE(port) << error;
  // One mebibyte is more than a FIFO holds by default on Linux. The first part is taken, then the
  // pipe stays full because nothing is read, and write() must give up with an error.
  EXPECT_FALSE(port->write(std::string(1 << 20, 'x'), error));
  EXPECT_NE(error.find("does not accept output"), std::string::npos) << error;
  port->close(error);
  ::close(reader);
}

TEST(PrintDevice, DefaultPrinterRunsThePrintCommandWithTheReportOnItsInput) {
  drav_test::TempFolder folder;
  std::string out = (folder.path() / "printed").string();
  std::string script = (folder.path() / "fake-lp").string();
  {
    // The inner block closes the script before it is run: its text must be on disk, and Linux
    // refuses to execute a file still open for writing.
    std::ofstream s(script);
    s << "#!/bin/sh\ncat > '" << out << "'\n";
  }
  ::chmod(script.c_str(), 0700);
  drav_test::PrintDeviceSetup setup;
  setup.use_default_printer_command(script);
  print_to("", "page one\f");
  // The text is complete at this point only if close() waits for the command to finish.
  EXPECT_EQ(ReadAll(out), "page one\f");

  std::string failing = (folder.path() / "failing-lp").string();
  {
    std::ofstream s(failing);
    s << "#!/bin/sh\ncat > /dev/null\nexit 3\n";
  }
  ::chmod(failing.c_str(), 0700);
  setup.use_default_printer_command(failing);
  std::string error;
  auto device = platform::open_print_device("", error);
  ASSERT_TRUE(device) << error;
  // The command reads all its input and fails afterwards, so the write succeeds and the exit
  // status comes to light in close().
  EXPECT_TRUE(device->write("x", error));
  EXPECT_FALSE(device->close(error));
  EXPECT_NE(error.find("status 3"), std::string::npos) << error;

  setup.use_default_printer_command((folder.path() / "no-such-command").string());
  // A command that cannot be started is reported by the open already, before any output is
  // written.
  EXPECT_FALSE(platform::open_print_device("", error));
  EXPECT_NE(error.find("no-such-command"), std::string::npos) << error;
}

}  // namespace
