#include "app/menu_actions.h"

#include "charts/chart_selection.h"
#include "forecast/forecast_procedure.h"
#include "forecast/historical_picker.h"
#include "forecast/model_globals.h"
#include "forecast/trading_history.h"
#include "maintenance/ascii_export.h"
#include "maintenance/baseline_dialog.h"
#include "maintenance/monthly_data_list.h"
#include "maintenance/registration_form.h"
#include "maintenance/sayings_list.h"
#include "maintenance/settings_forms.h"
#include "maintenance/what_if_list.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

namespace {

void AddNewData() { RunAddNewData(BrowseMonthlyData); }
void PastTradingHistory() { RunPastTradingHistory(TradingHistory); }

// An item whose procedure is not built yet has no entry.
const MenuAction kMainMenuActions[] = {
    {-2, AddNewData},               // Add New Data
    {-4, BrowseMonthlyData},        // Edit Data
    {-6, BaselineDialog},           // Adjust File to New Baseline
    {-8, MakeAsciiFile},            // Make ASCII Data File
    {-10, RunCurrentForecast},      // Current Forecast
    {-12, BrowseHistoricalMonths},  // Historical Forecasts
    {-14, BrowseWhatIfData},        // What If Forecasts

    {-16, SelectActualDataGraph},        // 1. Data vs. Time
    {-18, SelectChangeCompareGraph},     // 2. Actual vs. Predicted
    {-20, SelectPredictedActualGraph},   // 3. Predicted, Actual vs. Time
    {-22, SelectOneVersusAnotherGraph},  // 4. One Variable vs. Another

    {-24, PastTradingHistory},     // 5. Past Trading History
    {-26, AssetLimitsForm},        // Asset A&llocation Setup
    {-28, OpeningScreenSetup},     // Opening Screens
    {-30, BrowseSayings},          // Famous Sayings
    {-32, OutputDestinationForm},  // Printer Setup
    {-33, RegistrationForm},       // Registration
    {-36, PushHelpKey},            // Help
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
