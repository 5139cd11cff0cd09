/*
 * Holds the one definition of the chart selection and of the arrays that the preparation fills and
 * the charts read.
 */
#include "charts/chart_globals.h"

namespace drav {

uint8_t GraphMode = 0;
platform::Decimal<7, 2> GraphSeries{};
platform::Decimal<7, 2> GraphSeries2{};
platform::Decimal<7, 2> GraphLegendOn{};
int16_t GraphHorizon = 0;
platform::FixedString<1> ActualSeriesChoice;
platform::FixedString<2> ForecastTypeChoice;
platform::FixedString<1> ForecastSeriesChoice;
platform::FixedString<1> ScatterChoiceX;
platform::FixedString<1> ScatterChoiceY;

OneBasedArray<ChartRow, kActualRows> ActualData;
OneBasedArray<ChartRow, kForecastRows> PredictedData;
OneBasedArray<double, kChartColumns> InflationRate;
OneBasedArray<ChangeRow, kForecastRows> ActualChange;
OneBasedArray<ChangeRow, kForecastRows> PredictedChange;
OneBasedArray<double, kForecastRows> ChangeCorrelation;

// These two are indexed by quantity and horizon, the maxima and scales below by change row, so a
// reader needs both forms: row 7 is quantity 2 at horizon 2.
ChangeExtremeTable ActualChangeExtremes;
ChangeExtremeTable PredictedChangeExtremes;
OneBasedArray<int16_t, kForecastRows> ActualChangeMax;
OneBasedArray<int16_t, kForecastRows> PredictedChangeMax;
OneBasedArray<double, kForecastRows> ActualChangeScale;
OneBasedArray<double, kForecastRows> PredictedChangeScale;

// Touches the selection only; the arrays keep what the last preparation left in them.
void InitChartGlobals() {
  GraphMode = 0;
  GraphSeries.clear();
  GraphSeries2.clear();
  GraphLegendOn.clear();
  GraphHorizon = 0;
  ActualSeriesChoice.clear();
  ForecastTypeChoice.clear();
  ForecastSeriesChoice.clear();
  ScatterChoiceX.clear();
  ScatterChoiceY.clear();
}

}  // namespace drav
