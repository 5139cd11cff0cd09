#include "charts/chart_selection.h"

#include <string>

#include "charts/change_chart.h"
#include "charts/chart_globals.h"
#include "charts/chart_selection_windows.h"
#include "charts/graph_data_preparation.h"
#include "charts/scatter_chart.h"
#include "charts/time_chart.h"
#include "forecast/model_globals.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

namespace {

// The months a chart needs: the 72-month window, for the forecast charts
// also the 62 months before its first month that the model reads.
constexpr int kActualChartMonths = kGraphMonths;
constexpr int kForecastChartMonths = kGraphMonths + kWindowRecords - 1;

void SetSelection(platform::Decimal<7, 2>& selection, int value) {
  // 0 to 12 always fits DECIMAL(7,2).
  static_cast<void>(selection.store_scaled(100 * int64_t{value}));
}

// The digit of a choice; 0 for none.
int ChoiceDigit(const platform::FixedString<1>& choice) {
  const char c = choice.s[0];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// A blank choice takes the first option of its group, which it then shows.
template <std::size_t N>
void ChooseFirstWhenBlank(platform::FixedString<N>& choice, std::string_view first) {
  if (choice.empty()) choice.assign_cut(first);
}

// The forecast type's months; a blank type means 3.
int16_t ForecastTypeMonths() {
  if (ForecastTypeChoice == "6") return 6;
  if (ForecastTypeChoice == "12") return 12;
  return 3;
}

// The series of the forecast screens: S&P 500, T-bill, T-bond, inflation,
// gold.
void ApplyForecastSeries() {
  constexpr int kSeries[] = {1, 3, 4, 0, 7};
  const int choice = ChoiceDigit(ForecastSeriesChoice);
  SetSelection(GraphSeries, choice >= 1 && choice <= 5 ? kSeries[choice - 1] : 0);
  SetSelection(GraphSeries2, choice == 4 ? 1 : 0);
}

void ApplyActualData() {
  SetSelection(GraphSeries, ChoiceDigit(ActualSeriesChoice));
  SetSelection(GraphSeries2, 0);
  SetSelection(GraphLegendOn, 0);
  GraphHorizon = 0;
}

void ApplyPredictedActual() {
  GraphHorizon = ForecastTypeMonths();
  ApplyForecastSeries();
  SetSelection(GraphLegendOn, 1);
}

void ApplyChangeCompare() {
  GraphHorizon = ForecastTypeMonths();
  ApplyForecastSeries();
}

void ApplyOneVersusAnother() {
  SetSelection(GraphSeries, ChoiceDigit(ScatterChoiceX));
  SetSelection(GraphSeries2, ChoiceDigit(ScatterChoiceY));
}

void WarnTooShort(int needed, int held) {
  WarningLines.Set("This chart needs " + std::to_string(needed) + " months of data,",
                   "but the data file holds " + std::to_string(held) + ".",
                   "Enter the missing months first.");
  ShowWarning();
}

// False, after a warning, when DRAVDATA holds fewer months than the chart
// of `mode` needs.
bool DataFileLongEnough(uint8_t mode) {
  OpenFileChecked(DravData);
  const int needed = mode == kGraphActual ? kActualChartMonths : kForecastChartMonths;
  const int held = DravData.records_file();
  if (held >= needed) return true;
  WarnTooShort(needed, held);
  return false;
}

// One screen: its option groups are the fields before Plot; Cancel and
// Help follow Plot.
struct SelectionScreen {
  uint8_t mode;
  int plot;
  void (*apply)();  // sets every selection global the chart reads
  void (*draw)();
};

void RunSelectionScreen(platform::WindowTemplate declaration, const SelectionScreen& screen) {
  const int cancel = screen.plot + 1;
  const int help = screen.plot + 2;
  platform::Window window(std::move(declaration));
  if (!DataFileLongEnough(screen.mode)) return;
  GraphMode = screen.mode;
  const GraphDataOutcome outcome = PrepareGraphData();
  if (outcome.months_loaded < kGraphMonths) {
    WarnTooShort(kGraphMonths, outcome.months_loaded);
    return;
  }
  if (!outcome.failed_forecast_months.empty()) return;  // the preparation has named them

  const auto plot = [&screen] {
    screen.apply();
    screen.draw();
  };
  window.open();
  window.display();
  for (;;) {
    // A key or click that brings the focus to Plot also presses it, which
    // the next turn completes: that completion has been drawn already.
    bool drawn = false;
    if (window.focus_field() == screen.plot) {
      plot();
      drawn = window.pressed() == screen.plot;
    }
    const int field = window.accept();
    if (field == cancel || platform::interrupt_requested()) break;
    if (field == screen.plot) {
      if (!drawn) plot();
    } else if (field == help) {
      platform::push_key(platform::kHelpKey);
      window.display();
    } else if (field >= 1 && field < screen.plot) {
      screen.apply();
      window.display();
    }
  }
  window.close();
}

}  // namespace

void SelectActualDataGraph() {
  ChooseFirstWhenBlank(ActualSeriesChoice, "1");
  RunSelectionScreen(ActualDataGraphWindow(ActualSeriesChoice),
                     {kGraphActual, ActualDataGraphField::kPlot, ApplyActualData, DrawTimeChart});
}

void SelectChangeCompareGraph() {
  ChooseFirstWhenBlank(ForecastTypeChoice, "3");
  ChooseFirstWhenBlank(ForecastSeriesChoice, "1");
  RunSelectionScreen(
      ChangeCompareGraphWindow(ForecastTypeChoice, ForecastSeriesChoice),
      {kGraphChanges, ForecastGraphField::kPlot, ApplyChangeCompare, DrawChangeCompareChart});
}

void SelectPredictedActualGraph() {
  ChooseFirstWhenBlank(ForecastTypeChoice, "3");
  ChooseFirstWhenBlank(ForecastSeriesChoice, "1");
  RunSelectionScreen(
      PredictedActualGraphWindow(ForecastTypeChoice, ForecastSeriesChoice),
      {kGraphPredicted, ForecastGraphField::kPlot, ApplyPredictedActual, DrawTimeChart});
}

void SelectOneVersusAnotherGraph() {
  ChooseFirstWhenBlank(ScatterChoiceX, "1");
  ChooseFirstWhenBlank(ScatterChoiceY, "1");
  RunSelectionScreen(OneVersusAnotherGraphWindow(ScatterChoiceX, ScatterChoiceY),
                     {kGraphActual, OneVersusAnotherGraphField::kPlot, ApplyOneVersusAnother,
                      DrawOneVersusAnotherChart});
}

}  // namespace drav
