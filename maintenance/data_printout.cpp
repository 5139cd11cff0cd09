#include "maintenance/data_printout.h"

#include <cstdint>
#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/print_destination.h"
#include "frame/print_destination_warnings.h"
#include "frame/printing_loop.h"
#include "frame/records.h"
#include "maintenance/button_press.h"
#include "maintenance/data_printout_report.h"
#include "maintenance/monthly_data_windows.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/window.h"

namespace drav {

namespace {

// Ok with HIGH below LOW would print nothing: it is refused with a message.
void RefuseHighBelowLow(std::int32_t low, std::int32_t high) {
  WarningLines.Set("The HIGH record number (" + std::to_string(high) + ") is below",
                   "the LOW one (" + std::to_string(low) + "): nothing would print.",
                   "Enter a HIGH number of LOW or more.");
  ShowWarning();
}

// Runs the selection window until Ok with HIGH not below LOW (true) or
// Cancel, Esc or an interrupt (false).
bool SelectRange(platform::Window& selection, const std::int32_t& low, const std::int32_t& high) {
  selection.open();
  selection.display();
  for (;;) {
    const int field = selection.accept();
    if (platform::interrupt_requested()) return false;
    switch (field) {
      case PrintSelectionField::kHigh:
        // Back to HIGH, unless HIGH was left by pressing a button (Ok then
        // refuses it, Cancel leaves).
        if (high < low && !PressingButton()) selection.select(PrintSelectionField::kHigh);
        break;
      case PrintSelectionField::kOk:
        if (high >= low) return true;
        RefuseHighBelowLow(low, high);
        selection.select(PrintSelectionField::kHigh);
        break;
      case PrintSelectionField::kCancel: return false;
      case 0:
        if (platform::last_key_code() == platform::kEscKey) return false;
        break;
      default: break;
    }
  }
}

}  // namespace

void PrintDataReport() {
  std::int32_t low = 0;
  std::int32_t high = 0;
  const std::string device = ReportDeviceName(PrintDestination.view());
  platform::Window selection(PrintDataSelectionWindow(low, high));
  if (!SelectRange(selection, low, high)) return;
  if (!PrinterReadyOrWarn(device, OfflineWording::kListing)) return;

  OpenFileChecked(DravData);
  std::int32_t date = platform::current_date();
  std::int32_t time = platform::current_time();
  platform::Report report(kDataPrintoutPageLength);
  BindDataPrintoutReport(report, Dra, date, time);

  DravData.clear();
  Dra.NUMBER = low;
  static_cast<void>(DravData.set_key_at(DraKNumber));  // cannot fail on the open file
  // The progress window opens over the selection window, which closes when
  // this returns.
  const auto beyond_high = [&high] { return Dra.NUMBER > high; };
  RunPrintingLoop(report, device, PrintingWalk{DravData, kDataPrintoutDetail, beyond_high});
}

}  // namespace drav
