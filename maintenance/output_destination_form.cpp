#include <string_view>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/print_destination.h"
#include "frame/records.h"
#include "maintenance/settings_forms.h"
#include "maintenance/settings_record.h"
#include "maintenance/settings_windows.h"
#include "platform/fixed_string.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

void OutputDestinationForm() {
  using F = OutputDestinationField;
  platform::Window window(OutputDestinationWindow(PrintDestination));
  OpenFileChecked(Setups);
  if (!ReadOrAddSettingsRecord()) return;
  // A blank stored destination leaves PrintDestination as it is (blank: no
  // option chosen); so does one the main menu refused at start.
  const std::string_view stored = platform::trim_right(Set.DESTINATION.view());
  if (!stored.empty() && IsAcceptedPrintDestination(stored)) PrintDestination.assign_cut(stored);
  window.open();
  window.display();

  for (;;) {
    const int field = window.accept();
    // An interrupt completes Exit (bound to Esc).
    if (field == F::kOk || field == F::kExit || platform::interrupt_requested()) break;
    if (field == F::kDestination) {
      // In force for this run at once; a failed write is reported.
      Set.DESTINATION = PrintDestination;
      static_cast<void>(WriteSettingsRecord());
      window.display();
    }
  }
  window.close();
}

}  // namespace drav
