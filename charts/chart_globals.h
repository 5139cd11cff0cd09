// Shared state of the charts, in one place.
//
// The selection screens set the chart selection and run PrepareGraphData
// (graph_data_preparation.h), which fills the chart arrays; the charts then
// only read them. Every preparation clears the arrays of its own steps
// first. InitModuleDrav gives the selection its start values; the arrays
// start at 0.
#pragma once

#include <cstdint>

#include "forecast/model_array.h"
#include "platform/decimal.h"
#include "platform/fixed_string.h"

namespace drav {

// --- Chart selection --------------------------------------------------------

// What PrepareGraphData prepares: 0 the actual data, 1 with forecasts, 2 with
// the percentage changes, correlations and change scaling. Modes 1 and 2 set
// it back to 0 at their end.
inline constexpr uint8_t kGraphActual = 0;
inline constexpr uint8_t kGraphPredicted = 1;
inline constexpr uint8_t kGraphChanges = 2;
extern uint8_t GraphMode;

// The charted series (an ActualData row, or a scatter axis code), the second
// series (1 = inflation on the time and change charts, else the scatter's Y
// code), the legend switch (1 = shown; modes 1 and 2 set it back to 0) and
// the forecast horizon in months (0, 3, 6 or 12).
extern platform::Decimal<7, 2> GraphSeries;
extern platform::Decimal<7, 2> GraphSeries2;
extern platform::Decimal<7, 2> GraphLegendOn;
extern int16_t GraphHorizon;

// The options chosen on the selection screens, each the first character(s)
// of its label, kept from one visit to the next (blank at program start):
// the series of "Data vs. Time" ("1" to "9"), the forecast type ("3", "6" or
// "12") and series ("1" to "5") of the two forecast screens, and the X and Y
// series of "One Variable vs. Another" ("1" to "9" or "0").
extern platform::FixedString<1> ActualSeriesChoice;
extern platform::FixedString<2> ForecastTypeChoice;
extern platform::FixedString<1> ForecastSeriesChoice;
extern platform::FixedString<1> ScatterChoiceX;
extern platform::FixedString<1> ScatterChoiceY;

// --- Chart arrays -----------------------------------------------------------

// The window of the newest 72 months: column 72 is the newest record,
// column i the (73 - i)-th record from the end. Columns 99 and 100 hold a
// row's maximum and minimum where a mode computes them; 73..98 stay 0.
inline constexpr int kGraphMonths = 72;
inline constexpr int kChartColumns = 100;
inline constexpr int kMaximumColumn = 99;
inline constexpr int kMinimumColumn = 100;

using ChartRow = OneBasedArray<platform::Decimal<7, 2>, kChartColumns>;

// ActualData rows, one per stored series; row 10 is never filled.
struct ActualRow {
  enum Id : int {
    kSp500 = 1,
    kPrime,
    kTBill,
    kTBond,
    kDividend,
    kPe,
    kGold,
    kCpi,
    kUnemp,
  };
};
inline constexpr int kActualRows = 10;
extern OneBasedArray<ChartRow, kActualRows> ActualData;

// The forecasts made at each window month. Row 5 * (h - 1) + q for horizon h
// (1 = 3 months, 2 = 6, 3 = 12) and quantity q (ForecastQuantity); column i
// holds the forecasts made with base month number newest - 72 + i.
struct ForecastQuantity {
  enum Id : int { kSp500 = 1, kTBill, kTBond, kInflation, kGold };
};
inline constexpr int kForecastQuantities = 5;
inline constexpr int kForecastHorizons = 3;
inline constexpr int kForecastRows = kForecastQuantities * kForecastHorizons;
extern OneBasedArray<ChartRow, kForecastRows> PredictedData;

// The row of quantity q at horizon h, its horizon's months and its quantity.
constexpr int ForecastRow(int h, int q) { return kForecastQuantities * (h - 1) + q; }
constexpr int RowHorizonMonths(int row) {
  const int h = (row - 1) / kForecastQuantities + 1;
  return h == 1 ? 3 : h == 2 ? 6 : 12;
}
constexpr int RowQuantity(int row) { return (row - 1) % kForecastQuantities + 1; }

// Element k (1..56): the 12-month CPI inflation in % that ends at window
// column k + 14. Elements 99 and 100: its maximum and minimum.
inline constexpr int kInflationMonths = 56;
extern OneBasedArray<double, kChartColumns> InflationRate;

// Percentage changes over each forecast's horizon, by the rows of
// PredictedData: column j of a row is the change from window column j (for
// inflation: from InflationRate[j]); columns past the row's length stay 0.
inline constexpr int kChangeColumns = 80;
using ChangeRow = OneBasedArray<double, kChangeColumns>;
extern OneBasedArray<ChangeRow, kForecastRows> ActualChange;
extern OneBasedArray<ChangeRow, kForecastRows> PredictedChange;

// The number of changes of a row: 72 - h for the levels, 56 - h for
// inflation (69, 66, 60 and 53, 50, 44).
constexpr int ChangeLength(int row) {
  const int months =
      RowQuantity(row) == ForecastQuantity::kInflation ? kInflationMonths : kGraphMonths;
  return months - RowHorizonMonths(row);
}

// The correlation of each row of PredictedChange with ActualChange.
extern OneBasedArray<double, kForecastRows> ChangeCorrelation;

// --- Change scaling ---------------------------------------------------------

// [quantity][1 largest, 2 smallest][horizon] of a row's changes, in
// hundredths.
inline constexpr int kLargest = 1;
inline constexpr int kSmallest = 2;
using ChangeExtremeTable =
    OneBasedArray<OneBasedArray<OneBasedArray<platform::Decimal<9, 2>, kForecastHorizons>, 2>,
                  kForecastQuantities>;
extern ChangeExtremeTable ActualChangeExtremes;
extern ChangeExtremeTable PredictedChangeExtremes;

// By change row: the larger magnitude of the two extremes as a whole number
// (1 to 32767), and the factor that puts a change that large 10 rows
// (actual) or 25 columns (predicted) from the zero line.
extern OneBasedArray<int16_t, kForecastRows> ActualChangeMax;
extern OneBasedArray<int16_t, kForecastRows> PredictedChangeMax;
extern OneBasedArray<double, kForecastRows> ActualChangeScale;
extern OneBasedArray<double, kForecastRows> PredictedChangeScale;

// Start values of the chart selection (part of InitModuleDrav): all 0, the
// choices blank.
void InitChartGlobals();

}  // namespace drav
