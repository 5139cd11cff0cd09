/*
 * Runs the dialog until Exit. The radio group edits the global BaselineChoice itself, and
 * ChangeBaseIndex reads it from there, so Ok passes nothing on; the dialog is drawn again once
 * that call returns.
 */
#include "maintenance/baseline_dialog.h"

#include "maintenance/baseline_windows.h"
#include "maintenance/change_base_index.h"
#include "maintenance/maintenance_globals.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

void BaselineDialog() {
  using F = BaselineDialogField;
  platform::Window window(BaselineDialogWindow(BaselineChoice));
  window.open();
  window.display();
  for (;;) {
    switch (window.accept()) {
      case F::kHelp:
        platform::push_key(platform::kHelpKey);
        window.display();
        break;
      case F::kOk:
        ChangeBaseIndex();
        window.display();
        break;
      case F::kExit: return;
      default: break;
    }
  }
}

}  // namespace drav
