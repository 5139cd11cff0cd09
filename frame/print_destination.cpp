/*
 * Decides which stored destinations are usable, turns one into a device name and words the
 * three-line warnings. The functions keep no state and touch no device. Destinations are trimmed
 * before they are compared, so a blank-padded value still matches.
 */
#include "frame/print_destination.h"

#include "platform/fixed_string.h"

namespace drav {

bool IsAcceptedPrintDestination(std::string_view destination) {
  std::string_view d = platform::trim_right(destination);
  if (d.empty() || d == "FILE") return true;
  // The length is tested first, so d[3] exists when it is read. LPT4 passes; LPT5, COM0 and LPT10
  // are refused.
  if (d.size() != 4 || d[3] < '1' || d[3] > '4') return false;
  return d.substr(0, 3) == "LPT" || d.substr(0, 3) == "COM";
}

std::string AcceptedPrintDestination(std::string_view stored, bool& refused) {
  refused = !IsAcceptedPrintDestination(stored);
  return refused ? "LPT1" : std::string(platform::trim_right(stored));
}

std::string ReportDeviceName(std::string_view destination) {
  std::string_view d = platform::trim_right(destination);
  return std::string(d == "FILE" ? kReportFileName : d);
}

bool IsParallelPrinter(std::string_view device_name) {
  size_t start = device_name.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  std::string_view d = device_name.substr(start);
  // Looser than the accepted list: any case, the digits 0 to 9 and anything after the digit pass,
  // so lpt9 counts as a parallel printer.
  return d.size() >= 4 && platform::upper_case(d.substr(0, 3)) == "LPT" && d[3] >= '0' &&
         d[3] <= '9';
}

std::array<std::string, 3> OfflineWarningLines(OfflineWording wording) {
  if (wording == OfflineWording::kOrderForm)
    return {"The Printer is Off-Line!", "Please correct this situation", ""};
  return {"The Printer is OffLine!", "", "Please Correct the Situation!"};
}

std::array<std::string, 3> RefusedDestinationLines(std::string_view stored) {
  return {"Unknown print destination \"" + std::string(platform::trim_right(stored)) + "\"",
          "Reports will go to LPT1.", "Choose another in the printer setup."};
}

std::array<std::string, 3> DeviceFailureLines(std::string_view device_name, std::string_view reason,
                                              bool partly_printed) {
  std::string_view d = platform::trim_right(device_name);
  std::string device = d.empty() ? "the default printer" : std::string(d);
  // The system's reason without the path in front of it.
  size_t colon = reason.rfind(": ");
  // Skips the colon and the blank: "open: LPT1: Access denied" gives "Access denied". A reason
  // without that pair is kept whole.
  std::string_view why = colon == std::string_view::npos ? reason : reason.substr(colon + 2);
  return {"Cannot print to " + device + ":", std::string(why),
          partly_printed ? "The report is incomplete." : "Nothing was printed."};
}

}  // namespace drav
