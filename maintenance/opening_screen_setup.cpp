#include "frame/file_guard.h"
#include "frame/records.h"
#include "maintenance/settings_forms.h"
#include "maintenance/settings_record.h"
#include "maintenance/settings_windows.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

void OpeningScreenSetup() {
  using F = OpeningScreenField;
  platform::Window window(OpeningScreenWindow(Set.OSCREEN));
  OpenFileChecked(Setups);
  if (!ReadOrAddSettingsRecord()) return;
  window.open();
  window.display();

  for (;;) {
    if (window.focus_field() == F::kNotice) {
      if (!RereadSettingsRecord()) break;
      window.display();
    }
    const int field = window.accept();
    // An interrupt completes Ok (bound to Esc).
    if (field == F::kOk || platform::interrupt_requested()) break;
    if (field == F::kNotice) {
      // A choice that could not be written gives way to the stored one.
      if (!WriteSettingsRecord() && !RereadSettingsRecord()) break;
      window.display();
    }
  }
  window.close();
}

}  // namespace drav
