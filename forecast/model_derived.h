// The values LoadForecastData derives from a filled window: the CPI ratio and
// inflation series, the current inflation rate and the 23 moving means.
#pragma once

namespace drav {

// Recomputes ModelCpiRatio and ModelInflation (elements 1..48; the others
// are set to 0), CurrentInflation and ModelAverages from ModelMonths.
void ComputeModelDerivedValues();

}  // namespace drav
