/*
 * Turns two series into scatter marks: the X code gives each point its column, the Y code its row,
 * and a mark goes where the two meet. Both halves are kept in the caller's figures, so an axis
 * whose code is not valid keeps the cells, labels and title of an earlier turn. The figures must
 * be filled before the window is displayed, and the marks come last so that they lie over it.
 */
#include "charts/scatter_chart.h"

#include <cmath>
#include <string>

#include "charts/chart_axis.h"
#include "charts/chart_globals.h"
#include "platform/screen.h"

namespace drav {

namespace {

inline constexpr int kInflationCode = 4;

struct ScatterSeries {
  int actual_row;    // its ActualData row; 0 for inflation
  int first_column;  // the window column of point 1
  const char* name;  // in the axis titles
};

// By code 0 to 9.
constexpr ScatterSeries kScatterSeries[10] = {
    {ActualRow::kUnemp, 11, "Unemp"},
    {ActualRow::kSp500, 13, "S&P 500"},
    {ActualRow::kTBill, 13, "Tbill Rate"},
    {ActualRow::kTBond, 13, "Tbond Rates"},
    {0, 0, "Inflation"},
    {ActualRow::kGold, 13, "Gold"},
    {ActualRow::kPrime, 13, "Prime"},
    {ActualRow::kDividend, 13, "S&PDiv"},
    {ActualRow::kPe, 13, "S&P P/E"},
    {ActualRow::kCpi, 11, "CPI"},
};

// The code 0 to 9 of a chart-selection value, -1 for any other.
int SeriesCode(const platform::Decimal<7, 2>& value) {
  // The scaled value is the number times 100: 4.00 is 400 and gives code 4, while 4.50 leaves a
  // remainder and 10.00 is past 900, so both give -1.
  const int64_t scaled = value.scaled();
  return scaled % 100 == 0 && scaled >= 0 && scaled <= 900 ? static_cast<int>(scaled / 100) : -1;
}

// The extremes and point values of one axis's series.
struct AxisSeries {
  platform::Real maximum = 0, minimum = 0;
  int points = kScatterPoints;
  const ScatterSeries* series = nullptr;

  // i counts from 1, so point 1 lies in first_column itself; point 60 of CPI is column 11 + 60 - 1
  // = 70.
  platform::Real Value(int i) const {
    if (series->actual_row == 0) return InflationRate[i];
    return ActualData[series->actual_row][series->first_column + i - 1].value();
  }
};

// The code indexes the table unchecked, so callers must first rule out the -1 of SeriesCode.
AxisSeries SeriesOf(int code) {
  AxisSeries axis;
  axis.series = &kScatterSeries[code];
  if (code == kInflationCode) {
    axis.maximum = InflationRate[kMaximumColumn];
    axis.minimum = InflationRate[kMinimumColumn];
    axis.points = kInflationMonths;
  } else {
    const ChartRow& row = ActualData[axis.series->actual_row];
    axis.maximum = row[kMaximumColumn].value();
    axis.minimum = row[kMinimumColumn].value();
  }
  return axis;
}

std::string AxisTitle(const char* axis, const AxisSeries& series) {
  return CentredTitle(std::string(axis) + " axis Actual " + series.series->name, 35);
}

// X: the minimum in column 10, the maximum in column 70.
void SetXAxis(int code, OneVersusAnotherFigures& figures) {
  const AxisSeries axis = SeriesOf(code);
  const platform::Real range = std::fabs(axis.minimum - axis.maximum);
  for (int i = 1; i <= axis.points; ++i) {
    // With extremes 2 and 6, a value of 5 lies 3/4 of 60 = 45 cells right of column 10, in column
    // 55.
    figures.columns[i] = AxisCell(axis.Value(i) - axis.minimum, range, 60, 10);
  }
  SetAxisLabels(figures.x_labels, axis.minimum, axis.maximum);
  figures.x_title.assign_cut(AxisTitle("X", axis));
}

// Y: the maximum on row 2, the minimum on row 22.
void SetYAxis(int code, OneVersusAnotherFigures& figures) {
  const AxisSeries axis = SeriesOf(code);
  const platform::Real range = std::fabs(axis.minimum - axis.maximum);
  for (int i = 1; i <= axis.points; ++i) {
    // Measured down from the maximum because row numbers grow downwards: with extremes 2 and 6, a
    // value of 5 lies 1/4 of 20 = 5 rows below row 2, on row 7.
    figures.rows[i] = AxisCell(axis.maximum - axis.Value(i), range, 20, 2);
  }
  SetAxisLabels(figures.y_labels, axis.minimum, axis.maximum);
  figures.y_title.assign_cut(AxisTitle("Y", axis));
}

}  // namespace

void DrawOneVersusAnotherTurn(OneVersusAnotherFigures& figures, platform::Window& window) {
  const int x = SeriesCode(GraphSeries);
  const int y = SeriesCode(GraphSeries2);
  if (x >= 0) SetXAxis(x, figures);
  if (y >= 0) SetYAxis(y, figures);
  window.display();
  // Against inflation the other axis still has 60 cells computed, but points 57 to 60 have no
  // partner and are not marked.
  const int points = x == kInflationCode || y == kInflationCode ? kInflationMonths : kScatterPoints;
  for (int i = 1; i <= points; ++i) PlotMark(figures.rows[i], figures.columns[i], '*');
}

void DrawOneVersusAnotherChart() {
  OneVersusAnotherFigures figures;
  platform::Window window(OneVersusAnotherWindow(figures));
  RunChartWindow(window, OneVersusAnotherField::kExit,
                 [&] { DrawOneVersusAnotherTurn(figures, window); });
}

}  // namespace drav
