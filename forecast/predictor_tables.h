// Fixed regression coefficients of the fifteen predictors.
//
// Each predictor forms terms Ti = (xi + ai) * ci and sums them with its
// constant c0. The indicator expressions xi are code (forecast/predictors.cpp);
// the numbers are data here, one table per predictor, in term order. They are
// decimal literals held as the nearest double.
#pragma once

namespace drav {

inline constexpr int kMaxTerms = 11;

// One term: the constant added to the indicator and the coefficient.
struct TermCoefficients {
  double added;
  double coefficient;
};

struct PredictorTable {
  int slot;         // ForecastResults slot, 1..15
  double constant;  // c0
  int term_count;   // n
  TermCoefficients terms[kMaxTerms];
};

extern const PredictorTable kSP500In3MonthsTable;
extern const PredictorTable kSP500In6MonthsTable;
extern const PredictorTable kSP500In12MonthsTable;
extern const PredictorTable kTBillIn3MonthsTable;
extern const PredictorTable kTBillIn6MonthsTable;
extern const PredictorTable kTBillIn12MonthsTable;
extern const PredictorTable kTBondIn3MonthsTable;
extern const PredictorTable kTBondIn6MonthsTable;
extern const PredictorTable kTBondIn12MonthsTable;
extern const PredictorTable kInflationIn3MonthsTable;
extern const PredictorTable kInflationIn6MonthsTable;
extern const PredictorTable kInflationIn12MonthsTable;
extern const PredictorTable kGoldIn3MonthsTable;
extern const PredictorTable kGoldIn6MonthsTable;
extern const PredictorTable kGoldIn12MonthsTable;

// The base of the gold forecasts' exponential, as the model states it.
inline constexpr double kModelE = 2.71828182846;

}  // namespace drav
