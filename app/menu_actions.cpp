#include "app/menu_actions.h"

#include "forecast/forecast_procedure.h"
#include "forecast/historical_picker.h"
#include "forecast/model_globals.h"
#include "forecast/trading_history.h"
#include "maintenance/ascii_export.h"
#include "maintenance/baseline_dialog.h"
#include "maintenance/monthly_data_list.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

namespace {

void AddNewData() { RunAddNewData(BrowseMonthlyData); }
void PastTradingHistory() { RunPastTradingHistory(TradingHistory); }

// Items whose procedure is not built yet have no entry:
// what-if list (-14), the charts (-16 ... -22), the settings
// forms and the sayings list (-26 ... -32) and the order form (-33).
const MenuAction kMainMenuActions[] = {
    {-2, AddNewData},               // Add New Data
    {-4, BrowseMonthlyData},        // Edit Data
    {-6, BaselineDialog},           // Adjust File to New Baseline
    {-8, MakeAsciiFile},            // Make ASCII Data File
    {-10, RunCurrentForecast},      // Current Forecast
    {-12, BrowseHistoricalMonths},  // Historical Forecasts
    {-24, PastTradingHistory},      // 5. Past Trading History
    {-36, PushHelpKey},             // Help
};

}  // namespace

std::span<const MenuAction> MainMenuActions() { return kMainMenuActions; }

void RunMenuAction(int code, std::span<const MenuAction> actions) {
  for (const MenuAction& action : actions) {
    if (action.code == code) {
      action.run();
      return;
    }
  }
}

void RunAddNewData(MenuProcedure browse_monthly_data) {
  platform::push_key(platform::kInsKey);
  browse_monthly_data();
}

void RunPastTradingHistory(MenuProcedure trading_history) {
  ForecastSource = 2;
  DestinationChosen = 0;
  OutputDevice.assign_cut("SCREEN");
  ReportKind = kReportKindTradingHistory;
  trading_history();
  ReportKind = 0;
}

void PushHelpKey() { platform::push_key(platform::kHelpKey); }

}  // namespace drav
