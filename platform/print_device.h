// Output devices of printed reports.
//
// A report names its device as text, the way the program's settings do:
//   ""            the system's default printer: the CUPS `lp` command, run
//                 directly (fork/exec, never through a shell), the report
//                 handed to it on its standard input;
//   "LPT1".."LPT4" parallel printers /dev/lp0.. (or /dev/usb/lp0.. when the
//                 first does not exist);
//   "COM1".."COM4" serial ports /dev/ttyS0.., opened without blocking and
//                 without becoming the controlling terminal;
//   anything else a plain file name in the current directory (no "/"),
//                 opened for appending and created readable and writable by
//                 its owner only.
// Port names are matched without regard to case and trailing blanks.
//
// Every write to a port is bounded in time, so a port with nothing attached
// or an offline printer cannot hang the program: a write that makes no
// progress for `kPortWriteTimeoutMs` fails.
//
// The application passes in, once at start (configure_print_devices), the
// ports it points at files and the command that replaces `lp` for the
// default printer. Until then every port is its device and the default
// printer is `lp`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kPortWriteTimeoutMs = 5000;

// What the application tells the devices.
struct PrintDeviceConfig {
  // Ports pointed at files: an upper-case port name ("LPT1".."LPT4",
  // "COM1".."COM4") to the file that port appends to instead (created,
  // owner-only, when missing).
  std::map<std::string, std::string> port_files;
  // The program run for the default printer instead of `lp` (without
  // arguments, the report on its standard input); empty for `lp`.
  std::string default_printer_command;
};

// Replaces the configuration; it holds for the whole process.
void configure_print_devices(PrintDeviceConfig config);
const PrintDeviceConfig& print_device_config();

// Where a device name leads.
struct DeviceTarget {
  enum class Kind { kDefaultPrinter, kParallelPort, kSerialPort, kFile, kInvalid };
  Kind kind = Kind::kInvalid;
  std::string path;  // device or file path; the print command for DefaultPrinter
};

// Maps a device name to its target (no system call but the existence test
// between /dev/lpN and /dev/usb/lpN). A name that is none of the above, or a
// file name with a "/" in it, gives Kind::kInvalid.
DeviceTarget resolve_device(std::string_view device_name);

// An open device. Writes and close report failure with a system reason.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Writes all of `bytes`; false with `error` set when it could not.
  [[nodiscard]] virtual bool write(std::string_view bytes, std::string& error) = 0;
  // Flushes and closes; false with `error` set when the output failed (for
  // the default printer: the print command ended with a failure status).
  [[nodiscard]] virtual bool close(std::string& error) = 0;
};

// Opens a device by name. On failure returns null and sets `error` to the
// system's reason (e.g. "/dev/lp0: No such file or directory").
[[nodiscard]] std::unique_ptr<PrintDevice> open_print_device(std::string_view device_name,
                                                             std::string& error);

// Readiness of a parallel printer: true when its device opens for writing
// without blocking. Other names (serial ports, files, the default printer)
// are never tested and count as ready.
bool device_ready(std::string_view device_name);

}  // namespace platform
