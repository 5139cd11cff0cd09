/*
 * Draws one series over time as characters: a turn works out the axis dates, finds the chosen
 * series, scales its values to rows 2 to 22 and plots a mark per column. DrawSeries and
 * DrawInflation return the scale they plotted with, and the turn fills the value labels from it,
 * so marks and labels agree. Dates, title and labels live in figures that outlast the turn and
 * keep their former values when a step sets nothing. A forecast chart widens the shared extremes,
 * so a later chart of the same series is drawn on the wider range.
 */
#include "charts/time_chart.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "charts/chart_axis.h"
#include "charts/chart_globals.h"
#include "frame/file_guard.h"
#include "frame/month_numbering.h"
#include "frame/records.h"
#include "platform/screen.h"

namespace drav {

namespace {

inline constexpr int kPoints = 60;  // months across, in columns 8 to 67
inline constexpr int kFirstColumn = 8;
// The 56 rates end in the same column as the 60 months: 12 + 56 - 1 = 8 + 60 - 1 = 67.
inline constexpr int kFirstInflationColumn = 12;
inline constexpr char kLegend[] = "# = Actual, + = Predicted,  2 = When both are equal";

struct TimeSeries {
  const char* title;
  int title_width;   // the title is centred in it
  int first_column;  // the window column of point 1
  int quantity;      // its forecasts (ForecastQuantity), 0 for none
};

// By GraphSeries code 1 to 9, which is also the ActualData row.
constexpr TimeSeries kTimeSeries[9] = {
    {"S&P 500", 50, 13, ForecastQuantity::kSp500},
    {"Prime Rate", 50, 13, 0},
    {"90 Day Treasury Bill Rate", 50, 13, ForecastQuantity::kTBill},
    {"30 Year Treasury Bond Rate", 50, 13, ForecastQuantity::kTBond},
    {"S&P 500 Dividend Percentage", 50, 13, 0},
    {"S&P 500 P/E Ratio", 50, 13, 0},
    {"Gold Price", 35, 13, ForecastQuantity::kGold},
    {"Consumer Price Index", 50, 11, 0},
    {"Percentage Unemployment", 50, 11, 0},
};

// The horizon's place in PredictedData (1 = 3 months, 2 = 6, 3 = 12); 0 for
// any other number of months.
int HorizonIndex(int months) { return months == 3 ? 1 : months == 6 ? 2 : months == 12 ? 3 : 0; }

std::string ForecastSuffix(int months) {
  return " Using " + std::to_string(months) + "mo Forecast";
}

// The chart's extremes: the maximum on row 2, the minimum on row 22.
struct TimeScale {
  platform::Real maximum = 0, minimum = 0;

  // With extremes 2 and 10, a value of 8 is 2/8 of the range below the maximum, 5 of the 20 rows,
  // and lands on row 7.
  std::optional<int> Row(platform::Real value) const {
    return AxisCell(maximum - value, std::fabs(minimum - maximum), 20, 2);
  }
};

using PointValue = std::function<platform::Real(int)>;

void DrawActualPoints(const TimeScale& scale, int count, int first_column,
                      const PointValue& actual) {
  for (int i = 1; i <= count; ++i) PlotMark(scale.Row(actual(i)), first_column + i - 1, '#');
}

// The actual values of points 1..actual_count, then the forecasts of points
// 1..count over them: "2" where a forecast falls on its actual value's row.
void DrawForecastPoints(const TimeScale& scale, int count, int first_column, int actual_count,
                        const PointValue& actual, const PointValue& predicted) {
  // The actual marks go first, so that a forecast on the same row replaces the "#" there.
  DrawActualPoints(scale, actual_count, first_column, actual);
  for (int i = 1; i <= count; ++i) {
    const std::optional<int> row = scale.Row(predicted(i));
    // Rows are compared, not values, so two different values that fall on one row count as equal.
    // The test of i comes first because points past actual_count have no actual value to ask for.
    const bool both = i <= actual_count && row == scale.Row(actual(i));
    PlotMark(row, first_column + i - 1, both ? '2' : '+');
  }
}

void SetTitle(TimeChartFigures& figures, const std::string& title, int width) {
  figures.title.assign_cut(CentredTitle(title, width));
}

TimeScale SeriesScale(const ChartRow& row) {
  return {row[kMaximumColumn].value(), row[kMinimumColumn].value()};
}

TimeScale DrawSeries(int code, TimeChartFigures& figures) {
  // Code 1 is entry 0 of this table, while ActualData is indexed by the code itself.
  const TimeSeries& series = kTimeSeries[code - 1];
  ChartRow& actual = ActualData[code];
  // A series without forecasts is charted as plain actual values, whatever horizon is selected.
  const int months = series.quantity ? GraphHorizon : 0;
  const int horizon = HorizonIndex(months);
  if (months == 0) {
    SetTitle(figures, series.title, series.title_width);
    const TimeScale scale = SeriesScale(actual);
    DrawActualPoints(scale, kPoints, kFirstColumn,
                     [&](int i) { return actual[series.first_column + i - 1].value(); });
    return scale;
  }
  if (horizon == 0) return SeriesScale(actual);  // no such forecast: nothing is drawn

  const ChartRow& predicted = PredictedData[ForecastRow(horizon, series.quantity)];
  // Both rows have the same type, so their scaled integers compare directly. The extremes can only
  // widen here: after a 12-month chart, a 3-month chart of the series keeps the wider range.
  if (predicted[kMaximumColumn].scaled() > actual[kMaximumColumn].scaled()) {
    actual[kMaximumColumn] = predicted[kMaximumColumn];
  }
  if (predicted[kMinimumColumn].scaled() < actual[kMinimumColumn].scaled()) {
    actual[kMinimumColumn] = predicted[kMinimumColumn];
  }
  SetTitle(figures, series.title + ForecastSuffix(months), series.title_width);
  // Taken after the widening, so that it covers both rows. With a horizon of 6 there are 54 actual
  // points, the last read from column 54 + 12 + 6 = 72, the newest month; forecast 60 is also read
  // from column 72 but stands for the month 6 later.
  const TimeScale scale = SeriesScale(actual);
  // Column 7 + i stands for window month i + 12 + h, forecast at month i + 12.
  DrawForecastPoints(
      scale, kPoints, kFirstColumn, kPoints - months,
      [&](int i) { return actual[i + 12 + months].value(); },
      [&](int i) { return predicted[i + 12].value(); });
  return scale;
}

TimeScale DrawInflation(TimeChartFigures& figures) {
  const int months = GraphHorizon;
  const int horizon = HorizonIndex(months);
  if (months == 0) {
    SetTitle(figures, "Inflation", 35);
    const TimeScale scale{InflationRate[kMaximumColumn], InflationRate[kMinimumColumn]};
    DrawActualPoints(scale, kInflationMonths, kFirstInflationColumn,
                     [](int i) { return platform::Real(InflationRate[i]); });
    return scale;
  }
  // As in DrawSeries, an unknown horizon plots nothing and leaves the title alone, yet still
  // returns a scale for the labels.
  if (horizon == 0) return {InflationRate[kMaximumColumn], InflationRate[kMinimumColumn]};

  const ChartRow& predicted = PredictedData[ForecastRow(horizon, ForecastQuantity::kInflation)];
  const platform::Real predicted_maximum = predicted[kMaximumColumn].value();
  const platform::Real predicted_minimum = predicted[kMinimumColumn].value();
  // InflationRate holds doubles and the forecasts decimals, so both are compared as Real and the
  // wider extreme is narrowed to a double when stored.
  if (platform::real_gt(predicted_maximum, InflationRate[kMaximumColumn])) {
    InflationRate[kMaximumColumn] = static_cast<double>(predicted_maximum);
  }
  if (platform::real_lt(predicted_minimum, InflationRate[kMinimumColumn])) {
    InflationRate[kMinimumColumn] = static_cast<double>(predicted_minimum);
  }
  SetTitle(figures, "Inflation" + ForecastSuffix(months), 35);
  const TimeScale scale{InflationRate[kMaximumColumn], InflationRate[kMinimumColumn]};
  // The rates and the forecasts are paired with these offsets, whatever
  // months they stand for.
  constexpr int kActualOffset[] = {3, 6, 9};
  constexpr int kPredictedOffset[] = {0, 3, 6};
  // A horizon of 12 gives offsets 9 and 6: point 1 pairs rate 10 with the forecast in column 7.
  // The actual count is 56 less the offset, here 47, so that the last point reads rate 47 + 9 = 56
  // and none goes past the end.
  const int actual_offset = kActualOffset[horizon - 1];
  const int predicted_offset = kPredictedOffset[horizon - 1];
  DrawForecastPoints(
      scale, kInflationMonths, kFirstInflationColumn, kInflationMonths - actual_offset,
      [&](int i) { return platform::Real(InflationRate[i + actual_offset]); },
      [&](int i) { return predicted[i + predicted_offset].value(); });
  return scale;
}

void SetDateFields(TimeChartFigures& f) {
  const auto set = [](int32_t month, platform::FixedString<3>& name, int32_t& year) {
    name.assign_cut(MonthName(month));
    year = MonthYear(month);
  };
  set(f.dates.end, f.end_month, f.end_year);
  set(f.dates.start, f.start_month, f.start_year);
  set(f.dates.middle, f.middle_month, f.middle_year);
}

// The month number of the `n`-th record from the end by DRA:K_NUMBER; false,
// the error reported, when it cannot be read.
bool ReadMonthFromEnd(int n, int32_t& month) {
  DravData.clear();
  bool read = DravData.set_key(DraKNumber) == 0;
  // One step back per record: n = 1 stops on the last record, n = 3 on the third from the end. The
  // first failing step ends the loop, and the caller's month is then left as it was.
  for (int k = 1; read && k <= n; ++k) read = DravData.previous() == 0;
  if (!read) {
    ReportFileError("Could not READ Record");
    return false;
  }
  month = Dra.NUMBER;
  return true;
}

}  // namespace

void ComputeChartDates(TimeChartFigures& figures) {
  ChartDates& dates = figures.dates;
  int32_t newest = 0;
  if (!ReadMonthFromEnd(1, newest)) return;
  dates.newest = newest;
  // Codes 8 and 9, scaled 800 and 900, are CPI and unemployment; smaller codes take the end of the
  // axis from the newest month.
  if (GraphSeries.scaled() < 800) {
    if (GraphHorizon == 0 || HorizonIndex(GraphHorizon) != 0) dates.end = newest + GraphHorizon;
  } else {
    // CPI and unemployment of the two newest months are not entered yet.
    int32_t third = 0;
    if (!ReadMonthFromEnd(3, third)) return;
    dates.end = third;
  }
  // With newest month 700 and a horizon of 6 the end is 706, the start 646 and the middle 676.
  dates.start = dates.end - 60;
  dates.middle = dates.end - 30;
  SetDateFields(figures);
}

void DrawTimeChartTurn(TimeChartFigures& figures, platform::Window& window) {
  OpenFileChecked(DravData);
  ComputeChartDates(figures);
  // Stays empty when no series is chosen, which tells the turn to leave the labels alone.
  std::optional<TimeScale> scale;
  for (int code = 1; code <= 9; ++code) {
    if (GraphSeries.scaled() == 100 * code) scale = DrawSeries(code, figures);
  }
  const bool legend = GraphLegendOn.scaled() == 100;
  // Runs after the loop, so when a series and inflation are both chosen, both are marked and the
  // labels show the scale of inflation.
  if (legend && GraphSeries2.scaled() == 100) scale = DrawInflation(figures);
  if (scale) SetAxisLabels(figures.labels, scale->minimum, scale->maximum);
  window.display();
  // The legend is not a field of the window, so it is written straight to the screen once the
  // window has been displayed.
  if (legend) platform::show_at(25, 10, kLegend);
}

void DrawTimeChart() {
  TimeChartFigures figures;
  // The window is built once over figures that every turn fills again, so they are declared first
  // and outlive it.
  platform::Window window(TimeChartWindow(figures));
  RunChartWindow(window, TimeChartField::kExit, [&] { DrawTimeChartTurn(figures, window); });
}

}  // namespace drav
