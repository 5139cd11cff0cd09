/*
 * Reads the user's asset maxima from the setup file, opened just before the read, and passes them,
 * clamped, to the two-argument AnalyseForecast.
 */
#include "forecast/forecast_analysis.h"
#include "frame/file_guard.h"
#include "frame/records.h"

namespace drav {

AssetMaxima ReadAssetMaxima() {
  OpenFileChecked(Setups);
  if (Setups.get_number(1) != 0) return AssetMaxima{};
  return AssetMaxima{ClampMaximum(Set.GOLD), ClampMaximum(Set.STOCKS), ClampMaximum(Set.BONDS),
                     ClampMaximum(Set.ZERO)};
}

platform::FpFaults AnalyseForecast(ForecastFigures& figures) {
  return AnalyseForecast(figures, ReadAssetMaxima());
}

}  // namespace drav
