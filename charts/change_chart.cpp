/*
 * Turns the prepared percentage changes into a scatter of marks on the text screen. Each turn
 * picks the horizon and series from the selection globals, stores labels, caption and correlation
 * in the figures, writes the marks straight to the screen and then displays the window, whose
 * fields read those figures. The change arrays, maxima and scales must already be filled by the
 * preparation; nothing here computes them.
 */
#include "charts/change_chart.h"

#include <cmath>
#include <optional>
#include <string>

#include "charts/chart_axis.h"
#include "charts/chart_globals.h"
#include "platform/fixed_string.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace drav {

namespace {

// By ForecastQuantity: the selection value that charts it and its caption.
struct ChangeSeries {
  bool inflation;  // selected by GraphSeries2, else by GraphSeries
  int code;        // the selection's value
  const char* name;
};
// The order must follow ForecastQuantity, since the position plus one is passed on as the quantity
// that picks the rows.
constexpr ChangeSeries kChangeSeries[kForecastQuantities] = {
    {false, 1, "S&P500"},   {false, 3, "Tbill"}, {false, 4, "Tbond"},
    {true, 1, "Inflation"}, {false, 7, "Gold"},
};

constexpr int kHorizonMonths[kForecastHorizons] = {3, 6, 12};

bool Selected(const ChangeSeries& series) {
  const platform::Decimal<7, 2>& value = series.inflation ? GraphSeries2 : GraphSeries;
  // Compared in hundredths, so code 4 matches only a stored 4.00 (400).
  return value.scaled() == 100 * series.code;
}

std::optional<int> Cell(platform::Real value) {
  const std::optional<int32_t> cell = platform::to_long(platform::real_int(value));
  if (!cell) return std::nullopt;
  return *cell;
}

void DrawChangeSeries(int quantity, int horizon, ChangeChartFigures& figures) {
  const int r = ForecastRow(horizon, quantity);
  using platform::Real;

  // The axes are labelled symmetrically by the larger magnitude of each side.
  const Real actual_largest = ActualChangeExtremes[quantity][kLargest][horizon].value();
  const Real actual_smallest = ActualChangeExtremes[quantity][kSmallest][horizon].value();
  // With extremes of 8.00 and -12.50 the second branch labels the top 12.50 and the bottom -12.50,
  // which keeps zero in the middle.
  if (std::fabs(actual_smallest) < std::fabs(actual_largest)) {
    StoreLabel(figures.top, actual_largest);
    StoreLabel(figures.bottom, -actual_largest);
  } else {
    StoreLabel(figures.top, -actual_smallest);
    StoreLabel(figures.bottom, actual_smallest);
  }
  const Real predicted_largest = PredictedChangeExtremes[quantity][kLargest][horizon].value();
  const Real predicted_smallest = PredictedChangeExtremes[quantity][kSmallest][horizon].value();
  if (std::fabs(predicted_largest) > std::fabs(predicted_smallest)) {
    StoreLabel(figures.left, -predicted_largest);
    StoreLabel(figures.right, predicted_largest);
  } else {
    StoreLabel(figures.left, predicted_smallest);
    StoreLabel(figures.right, -predicted_smallest);
  }

  // +max, 0 and -max of the actual change aim at rows 2, 12 and 22, of the
  // predicted change at columns 65, 40 and 15; each operation in order.
  const Real actual_max = ActualChangeMax[r];
  const Real actual_scale = ActualChangeScale[r];
  const Real predicted_max = PredictedChangeMax[r];
  const Real predicted_scale = PredictedChangeScale[r];
  const Real two = 2, fifteen = 15;
  // For an actual maximum of 5 the scale is 2, so a change of 2.5 lands on row (5 - 2.5) * 2 + 2 =
  // 7. Stopping at the row's length matters: the unused columns hold 0 and would add marks around
  // the crossing of the axes.
  for (int j = 1; j <= ChangeLength(r); ++j) {
    const std::optional<int> row = Cell((actual_max - ActualChange[r][j]) * actual_scale + two);
    const std::optional<int> column =
        Cell((PredictedChange[r][j] + predicted_max) * predicted_scale + fifteen);
    PlotMark(row, column, '*');
  }

  const ChangeSeries& series = kChangeSeries[quantity - 1];
  figures.caption.assign_cut(CentredTitle(std::string(series.name) + " " +
                                              std::to_string(kHorizonMonths[horizon - 1]) +
                                              "mo Prediction",
                                          35));
  const std::string text = platform::format_number(ChangeCorrelation[r], "n-6.3");
  std::string_view shown = text;
  while (!shown.empty() && shown.front() == ' ') shown.remove_prefix(1);
  figures.correlation.assign_cut("Correlation = " + std::string(shown));
}

}  // namespace

void DrawChangeCompareTurn(ChangeChartFigures& figures, platform::Window& window) {
  for (int horizon = 1; horizon <= kForecastHorizons; ++horizon) {
    if (GraphHorizon != kHorizonMonths[horizon - 1]) continue;
    for (int quantity = 1; quantity <= kForecastQuantities; ++quantity) {
      if (Selected(kChangeSeries[quantity - 1])) DrawChangeSeries(quantity, horizon, figures);
    }
  }
  // Comes after the drawing, so that the fields show the figures just stored.
  window.display();
}

void DrawChangeCompareChart() {
  // Declared before the window, so it is destroyed after it: the label fields hold references into
  // it.
  ChangeChartFigures figures;
  platform::Window window(ChangeChartWindow(figures));
  RunChartWindow(window, ChangeChartField::kExit, [&] { DrawChangeCompareTurn(figures, window); });
}

}  // namespace drav
