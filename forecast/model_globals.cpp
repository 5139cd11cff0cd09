#include "forecast/model_globals.h"

namespace drav {

int16_t ForecastSource = 0;

ModelMonthSeries ModelMonths;
DerivedSeries ModelCpiRatio;
DerivedSeries ModelInflation;
platform::Decimal<7, 2> CurrentInflation;
ModelAverageValues ModelAverages;
OneBasedArray<double, 15> ForecastResults;
OneBasedArray<double, 11> ModelTerms;
OneBasedArray<std::string, 6> TraderAdvice;

void InitModelGlobals() {
  ForecastSource = 0;
  for (int line = 1; line <= 6; ++line) TraderAdvice[line].clear();
}

}  // namespace drav
