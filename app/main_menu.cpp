/*
 * Opens the sayings and settings, shows the welcome window, then loops, passing each menu choice
 * to RunMenuAction until kQuitCode comes back. The print destination is settled before the first
 * menu turn, so the actions find it set. The welcome window stays open through the whole loop and
 * closes on quit.
 */
#include "app/main_menu.h"

#include <string>

#include "app/main_menu_bar.h"
#include "app/menu_actions.h"
#include "forecast/forecast_procedure_preview.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/opening_windows.h"
#include "frame/print_destination.h"
#include "frame/records.h"
#include "platform/file_errors.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace drav {

namespace {

void ShowSaying(platform::Window& welcome, WelcomeSaying& saying) {
  PickWelcomeSaying(saying);
  welcome.display();
}

void SetAllFieldsEnabled(platform::Window& window, bool enabled) {
  for (int field = 1; field <= window.field_count(); ++field) window.set_enabled(field, enabled);
}

}  // namespace

void MainMenu() {
  platform::Menu menu(MainMenuBar());
  WelcomeSaying saying;
  platform::Window welcome(WelcomeWindow(saying));

  OpenFileChecked(Sayings);
  OpenFileChecked(Setups);
  RemoveLeftoverPreviewFiles();  // holding the files, this run has the folder to itself

  const bool settings_read = Setups.get_number(1) == platform::file_error::kNone;
  // Only the branch that read record 1 can set this, so the LPT1 fallback brings no warning.
  bool refused = false;
  const std::string stored_destination(Set.DESTINATION.view());
  if (settings_read) {
    PrintDestination.assign_cut(AcceptedPrintDestination(stored_destination, refused));
    welcome.open();
    ShowSaying(welcome, saying);
    if (Set.OSCREEN == "Y") ShowNotice();
  } else {
    welcome.open();
    ShowSaying(welcome, saying);
    ShowNotice();
    PrintDestination.assign_cut("LPT1");
  }
  if (refused) {
    const auto lines = RefusedDestinationLines(stored_destination);
    WarningLines.Set(lines[0], lines[1], lines[2]);
    ShowWarning();
  }

  // Choices come back as negative codes, so 0 stands for no item to highlight.
  int last_code = 0;
  for (;;) {
    menu.open();
    if (last_code != 0) {
      menu.highlight(last_code);
      last_code = 0;
    }
    // The welcome fields are off only while the menu takes keys; they are on again before an
    // action runs.
    SetAllFieldsEnabled(welcome, false);
    const int code = menu.accept();
    if (code < 0) last_code = code;
    SetAllFieldsEnabled(welcome, true);
    menu.close();
    if (code == kQuitCode) break;
    RunMenuAction(code);
  }
  welcome.close();
}

}  // namespace drav
