/*
 * Defines the model's shared state and finds an indicator's series through a table of member
 * pointers, as the struct's order differs from the record's. The indicator id is used directly as
 * the table's zero-based index, without a range check.
 */
#include "forecast/model_globals.h"

#include <array>

namespace drav {

namespace {

// The series of each indicator, in record order.
constexpr std::array<WindowSeries ModelMonthSeries::*, kIndicatorCount> kSeriesOf = {
    &ModelMonthSeries::S_P500, &ModelMonthSeries::PRIME, &ModelMonthSeries::TBILL,
    &ModelMonthSeries::TBOND,  &ModelMonthSeries::CPI,   &ModelMonthSeries::UNEMP,
    &ModelMonthSeries::SPDIVM, &ModelMonthSeries::SPPEM, &ModelMonthSeries::GOLD};

}  // namespace

WindowSeries& ModelMonthSeries::of(Indicator::Id indicator) { return this->*kSeriesOf[indicator]; }

const WindowSeries& ModelMonthSeries::of(Indicator::Id indicator) const {
  return this->*kSeriesOf[indicator];
}

int16_t ForecastSource = 0;

ModelMonthSeries ModelMonths;
DerivedSeries ModelCpiRatio;
DerivedSeries ModelInflation;
platform::Decimal<7, 2> CurrentInflation;
ModelAverageValues ModelAverages;
OneBasedArray<double, 15> ForecastResults;
OneBasedArray<double, 11> ModelTerms;
OneBasedArray<std::string, 6> TraderAdvice;

// Calling this again leaves the numeric arrays as the last run left them.
void InitModelGlobals() {
  ForecastSource = 0;
  for (int line = 1; line <= 6; ++line) TraderAdvice[line].clear();
}

}  // namespace drav
