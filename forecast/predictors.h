// The fifteen forecast predictors.
//
// Each reads the window that LoadForecastData has just filled, writes
// ModelTerms T1..Tn, stores its forecast in its ForecastResults slot and
// returns the stored value. They may run in any order, any number of times,
// between one load and the next.
#pragma once

#include "forecast/predictor_tables.h"
#include "platform/real.h"

namespace drav {

double PredictSP500In3Months();
double PredictSP500In6Months();
double PredictSP500In12Months();
double PredictTBillIn3Months();
double PredictTBillIn6Months();
double PredictTBillIn12Months();
double PredictTBondIn3Months();
double PredictTBondIn6Months();
double PredictTBondIn12Months();
double PredictInflationIn3Months();
double PredictInflationIn6Months();
double PredictInflationIn12Months();
double PredictGoldIn3Months();
double PredictGoldIn6Months();
double PredictGoldIn12Months();

// Runs all fifteen in slot order.
void RunAllPredictors();

// The sum s = T1 + c0 + T2 + ... + Tn over the terms now in ModelTerms, as
// the predictor of `table` forms it right after writing them.
platform::Real PredictorSum(const PredictorTable& table);

// Local means of four places over the window: the earnings yield
// 100 / SPPEM[k] for k = 1..12, and the yield gap EY[k] - TBOND[k] for
// k = 1..months.
platform::Real EarningsYieldMean12();
platform::Real YieldGapMean(int months);

}  // namespace drav
