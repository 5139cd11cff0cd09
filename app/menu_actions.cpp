#include "app/menu_actions.h"

#include "forecast/forecast_procedure.h"
#include "forecast/historical_picker.h"
#include "forecast/model_globals.h"
#include "forecast/trading_history.h"
#include "maintenance/monthly_data_list.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

namespace {

// The procedures of later subsystems, each set here once it is built.
constexpr MenuProcedure kBrowseMonthlyData = BrowseMonthlyData;  // monthly data list
constexpr MenuProcedure kBaselineDialog = nullptr;              // index rebase
constexpr MenuProcedure kMakeAsciiFile = nullptr;               // text export
constexpr MenuProcedure kRunCurrentForecast = RunCurrentForecast;  // current forecast
constexpr MenuProcedure kBrowseHistoricalMonths = BrowseHistoricalMonths;  // historical month picker
constexpr MenuProcedure kBrowseWhatIfData = nullptr;            // what-if list
constexpr MenuProcedure kSelectActualDataGraph = nullptr;       // chart selection screens
constexpr MenuProcedure kSelectChangeCompareGraph = nullptr;
constexpr MenuProcedure kSelectPredictedActualGraph = nullptr;
constexpr MenuProcedure kSelectOneVersusAnotherGraph = nullptr;
constexpr MenuProcedure kTradingHistory = TradingHistory;       // past trading history
constexpr MenuProcedure kAssetLimitsForm = nullptr;             // settings forms
constexpr MenuProcedure kOpeningScreenSetup = nullptr;
constexpr MenuProcedure kBrowseSayings = nullptr;               // famous sayings list
constexpr MenuProcedure kOutputDestinationForm = nullptr;
constexpr MenuProcedure kRegistrationForm = nullptr;            // order form

void AddNewData() { RunAddNewData(kBrowseMonthlyData); }
void PastTradingHistory() { RunPastTradingHistory(kTradingHistory); }

const MenuAction kMainMenuActions[] = {
    {-2, "push Ins, BrowseMonthlyData", AddNewData},
    {-4, "BrowseMonthlyData", kBrowseMonthlyData},
    {-6, "BaselineDialog", kBaselineDialog},
    {-8, "MakeAsciiFile", kMakeAsciiFile},
    {-10, "RunCurrentForecast", kRunCurrentForecast},
    {-12, "BrowseHistoricalMonths", kBrowseHistoricalMonths},
    {-14, "BrowseWhatIfData", kBrowseWhatIfData},
    {-16, "SelectActualDataGraph", kSelectActualDataGraph},
    {-18, "SelectChangeCompareGraph", kSelectChangeCompareGraph},
    {-20, "SelectPredictedActualGraph", kSelectPredictedActualGraph},
    {-22, "SelectOneVersusAnotherGraph", kSelectOneVersusAnotherGraph},
    {-24, "TradingHistory with its routing", PastTradingHistory},
    {-26, "AssetLimitsForm", kAssetLimitsForm},
    {-28, "OpeningScreenSetup", kOpeningScreenSetup},
    {-30, "BrowseSayings", kBrowseSayings},
    {-32, "OutputDestinationForm", kOutputDestinationForm},
    {-33, "RegistrationForm", kRegistrationForm},
    {-36, "push the help key", PushHelpKey},
};

}  // namespace

std::span<const MenuAction> MainMenuActions() { return kMainMenuActions; }

void RunMenuAction(int code, std::span<const MenuAction> actions) {
  for (const MenuAction& action : actions) {
    if (action.code == code) {
      if (action.run != nullptr) action.run();
      return;
    }
  }
}

void RunAddNewData(MenuProcedure browse_monthly_data) {
  if (browse_monthly_data == nullptr) return;
  platform::push_key(platform::kInsKey);
  browse_monthly_data();
}

void RunPastTradingHistory(MenuProcedure trading_history) {
  if (trading_history == nullptr) return;
  ForecastSource = 2;
  DestinationChosen = 0;
  OutputDevice.assign_cut("SCREEN");
  ReportKind = kReportKindTradingHistory;
  trading_history();
  ReportKind = 0;
}

void PushHelpKey() { platform::push_key(platform::kHelpKey); }

}  // namespace drav
