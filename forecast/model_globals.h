// Shared state of the forecasting model.
//
// LoadForecastData (model_window.h) fills the window and its derived series
// and means; the fifteen predictors (predictors.h) read them and write
// ModelTerms and their ForecastResults slot; the analysis
// (forecast_analysis.h) writes TraderAdvice. The arrays keep the last window
// until the next load.
#pragma once

#include <cstdint>
#include <string>

#include "forecast/model_array.h"
#include "frame/monthly_indicators.h"
#include "platform/decimal.h"

namespace drav {

// Which months the next load uses: 1 current, 2 historical (both real months
// only), 3 what-if (what-if months laid over the newest elements).
inline constexpr int16_t kSourceCurrent = 1;
inline constexpr int16_t kSourceHistorical = 2;
inline constexpr int16_t kSourceWhatIf = 3;
extern int16_t ForecastSource;

inline constexpr int kWindowRecords = 63;  // records read per load
inline constexpr int kSeriesLength = 64;   // elements per series
inline constexpr int kDerivedLength = 82;  // elements of the derived series
inline constexpr int kDerivedFilled = 48;  // of which 1..48 are filled

using WindowSeries = OneBasedArray<platform::Decimal<7, 2>, kSeriesLength>;
using DerivedSeries = OneBasedArray<double, kDerivedLength>;

// The window: element 1 is the base month, element k the record k - 1
// places before it. CPI and UNEMP come last, unlike the monthly record.
struct ModelMonthSeries {
  WindowSeries S_P500, PRIME, TBILL, TBOND, SPDIVM, SPPEM, GOLD, CPI, UNEMP;

  // The series of a monthly indicator.
  WindowSeries& of(Indicator::Id indicator);
  const WindowSeries& of(Indicator::Id indicator) const;
};
extern ModelMonthSeries ModelMonths;

extern DerivedSeries ModelCpiRatio;   // CPI[k + 2] / CPI[k + 14]
extern DerivedSeries ModelInflation;  // CPI[k + 2] / CPI[k + 14] * 100 - 100
extern platform::Decimal<7, 2> CurrentInflation;

// The moving means, each in its own type.
struct ModelAverageValues {
  platform::Decimal<9, 2> Avg3SPDIVM{};
  double Avg3CpiRatio = 0;
  platform::Decimal<7, 2> Avg3CPI{};
  platform::Decimal<9, 2> Avg3GOLD{};
  platform::Decimal<9, 2> Avg6TBILL{};
  platform::Decimal<9, 2> Avg6TBOND{};
  platform::Decimal<9, 2> Avg12SPDIVM{};
  platform::Decimal<7, 2> Avg12CpiRatio{};
  platform::Decimal<7, 2> Avg12UNEMP{};
  platform::Decimal<9, 2> Avg12TBOND{};
  platform::Decimal<9, 2> Avg12GOLD{};
  platform::Decimal<9, 2> Avg24TBILL{};
  platform::Decimal<9, 2> Avg24TBOND{};
  platform::Decimal<9, 2> Avg24SPDIVM{};
  platform::Decimal<7, 2> Avg24UNEMP{};
  platform::Decimal<9, 2> Avg24S_P500{};
  platform::Decimal<9, 2> Avg48SPDIVM{};
  double Avg48CpiRatio = 0;
  double Avg48Inflation = 0;
  platform::Decimal<7, 2> Avg48CPI{};
  platform::Decimal<9, 2> Avg48TBOND{};
  platform::Decimal<9, 2> Avg48S_P500{};
  platform::Decimal<7, 2> Avg48UNEMP{};
};
extern ModelAverageValues ModelAverages;

// Forecast slots: S&P 500, T-bill, T-bond, inflation, gold, each at 3, 6
// and 12 months (slot 1 = S&P 500 in 3 months ... 15 = gold in 12 months).
extern OneBasedArray<double, 15> ForecastResults;

// Working terms T1..T11 shared by the predictors.
extern OneBasedArray<double, 11> ModelTerms;

// Advice for aggressive traders: two blocks of three lines, 1..3 and 4..6
// (lines 1 and 4 hold up to 75 characters, the others 65). A blank line is
// an empty string.
extern OneBasedArray<std::string, 6> TraderAdvice;

// Start values of the globals above: ForecastSource 0, TraderAdvice blank
// (part of the program's module initialisation). The arrays hold zeros.
void InitModelGlobals();

}  // namespace drav
