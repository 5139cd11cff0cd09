// What the main menu's items do: one table from item code to procedure.
//
// The procedures belong to the forecasting, maintenance and chart
// subsystems; an item whose procedure is not built yet has no entry and does
// nothing when chosen. Codes are the menu's negative entry numbers.
#pragma once

#include <span>

namespace drav {

using MenuProcedure = void (*)();

struct MenuAction {
  int code;           // entry of MainMenuBar, -2 ... -36
  MenuProcedure run;  // never nullptr
};

// The item actions of MainMenuBar ("O&K to &Quit?", -35, ends MainMenu itself).
std::span<const MenuAction> MainMenuActions();

// Runs the action of `code` in `actions`; codes without an action (bar
// entries, separators, items not built yet) do nothing.
void RunMenuAction(int code, std::span<const MenuAction> actions = MainMenuActions());

// The two items that do more than call their procedure.
// "Add New Data": pushes Ins, then runs the monthly data list, which so
// starts with the form for a new month.
void RunAddNewData(MenuProcedure browse_monthly_data);

// "5. Past Trading History": ForecastSource 2, DestinationChosen 0,
// OutputDevice "SCREEN", ReportKind 5; the trading history; ReportKind 0.
void RunPastTradingHistory(MenuProcedure trading_history);

// "Help": pushes the help key, which shows the current help topic.
void PushHelpKey();

}  // namespace drav
