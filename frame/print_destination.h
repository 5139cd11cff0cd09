// Where reports go: the destination rule, the accepted destinations and the
// readiness test of a parallel printer.
//
// PrintDestination (frame/globals.h) is one of blank (the default printer),
// "FILE" (reports appended to DATAFILE.TXT in the data folder), "LPT1" ..
// "LPT4" or "COM1" .. "COM4". It is never used as a path: the report device
// is derived from it by ReportDeviceName and opened by platform/print_device.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace drav {

// True for the destinations above (trailing blanks ignored, exact case).
bool IsAcceptedPrintDestination(std::string_view destination);

// The destination a stored SET:DESTINATION gives: the value itself when it
// is accepted, else "LPT1" (and `refused` set, for the caller's warning).
std::string AcceptedPrintDestination(std::string_view stored, bool& refused);

// The file in the data folder that collects the reports printed to "FILE".
inline constexpr std::string_view kReportFileName = "DATAFILE.TXT";

// The destination rule: kReportFileName for "FILE", else the destination
// unchanged (trailing blanks dropped).
std::string ReportDeviceName(std::string_view destination);

// True when the device name (after leading blanks) is "LPT" (any case)
// followed by a digit: only such a printer is tested for readiness.
bool IsParallelPrinter(std::string_view device_name);

// The two wordings of the offline warning.
enum class OfflineWording {
  kListing,    // the data printout and the sayings list
  kOrderForm,  // the registration order form
};
std::array<std::string, 3> OfflineWarningLines(OfflineWording wording);

// The warning for a stored destination that was refused.
std::array<std::string, 3> RefusedDestinationLines(std::string_view stored);

// The warning for a report device that cannot be opened (`partly_printed`
// false) or failed while printing (true): the device as the user knows it
// and the system's reason (the text after the last ": " of `reason`).
std::array<std::string, 3> DeviceFailureLines(std::string_view device_name, std::string_view reason,
                                              bool partly_printed);

}  // namespace drav
