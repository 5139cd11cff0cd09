/*
 * Computes the forecasts as regressions over the loaded window. Each predictor lists its indicator
 * expressions in term order and passes them to Finish with its coefficient table and the present
 * value of what it forecasts. Finish writes the terms to ModelTerms, has PredictorSum add them up,
 * and stores the scaled result in the table's slot. ModelTerms is shared and overwritten by the
 * next predictor, so a sum belongs to the one that ran last. The window, its means and the derived
 * values must be filled first.
 */
#include "forecast/predictors.h"

#include "forecast/model_globals.h"
#include "forecast/model_store.h"
#include "platform/decimal.h"

namespace drav {

using platform::Real;

namespace {

// Element k of a window series, and the derived values, as reals.
Real SP(int k) { return ModelMonths.S_P500[k].value(); }
Real TBL(int k) { return ModelMonths.TBILL[k].value(); }
Real TB(int k) { return ModelMonths.TBOND[k].value(); }
Real DV(int k) { return ModelMonths.SPDIVM[k].value(); }
Real GLD(int k) { return ModelMonths.GOLD[k].value(); }
Real CPI(int k) { return ModelMonths.CPI[k].value(); }
Real UN(int k) { return ModelMonths.UNEMP[k].value(); }
Real CR(int k) { return ModelCpiRatio[k]; }
Real INF(int k) { return ModelInflation[k]; }
// Earnings yield in percent, never stored.
Real EY(int k) { return Real(100) / ModelMonths.SPPEM[k].value(); }
Real CurInfl() { return CurrentInflation.value(); }

const ModelAverageValues& Avg() { return ModelAverages; }

using TermValues = Real[kMaxTerms];

// Steps 2 to 5 of every predictor: terms, sum, forecast, slot.
double Finish(const PredictorTable& table, const TermValues& x, Real base, bool exponential) {
  // x counts from 0 and ModelTerms from 1, so x[0] becomes T1. Only term_count elements are
  // written; higher ones keep what an earlier predictor left.
  for (int i = 0; i < table.term_count; ++i) {
    const TermCoefficients& t = table.terms[i];
    ModelTerms[i + 1] = static_cast<double>((x[i] + Real(t.added)) * Real(t.coefficient));
  }
  // PredictorSum reads the terms back from ModelTerms as doubles, so the loop above has to be
  // complete.
  const Real s = PredictorSum(table);
  // The sum is a factor on the base, not a level: base 400 with s = 1.05 gives 420. In the
  // exponential form s is the logarithm of that factor, so s = 0 leaves the base as it is and s =
  // 0.1 raises it by about 10.5 percent.
  const Real forecast = exponential ? platform::real_pow(Real(kModelE), s) * base : s * base;
  ForecastResults[table.slot] = static_cast<double>(forecast);
  return ForecastResults[table.slot];
}

// Running four-place mean of v(1..n): every partial sum and the quotient
// are stored into the DECIMAL(9,4).
template <typename Term>
Real FourPlaceMean(int n, Term v) {
  // Digits past the fourth place are dropped at each step: three values of 100/30 run 3.3333,
  // 6.6666, 9.9999 and end as 3.3333. Averaging in Real and storing once could give another last
  // digit.
  platform::Decimal<9, 4> m{};
  for (int k = 1; k <= n; ++k) StoreModelDecimal(m, v(k) + m.value());
  // n must be at least 1, as it is the divisor.
  StoreModelDecimal(m, m.value() / Real(n));
  return m.value();
}

// Turns the ratio into a percentage: 1.04 becomes 4. A ratio of exactly 1 makes the base 0, and
// the inflation forecast is then 0 whatever the terms say.
Real InflationBase() { return CR(1) * Real(100) - Real(100); }

}  // namespace

Real PredictorSum(const PredictorTable& table) {
  // T1 is taken outside the loop, so a table needs at least one term. The order of the additions
  // can affect the last digits and should be kept.
  Real s = Real(ModelTerms[1]) + Real(table.constant);
  for (int i = 2; i <= table.term_count; ++i) s = s + Real(ModelTerms[i]);
  return s;
}

Real EarningsYieldMean12() {
  return FourPlaceMean(12, [](int k) { return EY(k); });
}

// The gap is averaged as one value, so the four-place storing applies to the difference and not to
// each yield.
Real YieldGapMean(int months) {
  return FourPlaceMean(months, [](int k) { return EY(k) - TB(k); });
}

// The predictors list their terms one a line, T1 first.
// clang-format off
double PredictSP500In3Months() {
  // The position in this list picks the coefficients, so the order must match the table. The
  // fourth term is the change of EY - TB since element 4: with 8 and 7 now against 6 and 6.5 then,
  // 1 - 6 + 6.5 = 1.5.
  const TermValues x = {
      SP(1) / SP(7),
      TB(1) / TB(7),
      DV(1),
      ((EY(1) - TB(1)) - EY(4)) + TB(4),
      DV(1) - TBL(1),
  };
  return Finish(kSP500In3MonthsTable, x, SP(1), false);
}

double PredictSP500In6Months() {
  // The fourth term divides the present TBL/TB ratio by the one at element 7: 6/8 now against 5/10
  // then gives 0.75 / 5 * 10 = 1.5. CPI and UN are read from element 3 back, so their two newest
  // elements are not used here.
  const TermValues x = {
      DV(1),
      ((DV(1) - TB(1)) - Avg().Avg12SPDIVM.value()) + Avg().Avg12TBOND.value(),
      TBL(1) / TB(1),
      ((TBL(1) / TB(1)) / TBL(7)) * TB(7),
      CR(1) - CR(25),
      CPI(3) / CPI(9),
      UN(3) / UN(15),
  };
  return Finish(kSP500In6MonthsTable, x, SP(1), false);
}

double PredictSP500In12Months() {
  // These eleven terms fill TermValues completely; a twelfth would need a larger kMaxTerms.
  const TermValues x = {
      SP(1) / Avg().Avg48S_P500.value(),
      DV(1),
      DV(1) / Avg().Avg24SPDIVM.value(),
      DV(1) - TB(1),
      ((DV(1) - TB(1)) - DV(7)) + TB(7),
      TBL(1) / TB(1),
      ((TBL(1) / TB(1)) / TBL(7)) * TB(7),
      CurInfl() - INF(7),
      CurInfl() - Real(Avg().Avg48Inflation),
      CPI(3) / Avg().Avg48CPI.value(),
      UN(3) / Avg().Avg12UNEMP.value(),
  };
  return Finish(kSP500In12MonthsTable, x, SP(1), false);
}

double PredictTBillIn3Months() {
  const TermValues x = {
      TBL(1) / TBL(2),
      TB(1) / TB(13),
      DV(1) / Avg().Avg48SPDIVM.value(),
      EY(1) - TBL(1),
      TB(1) - TBL(1),
      ((TB(1) - TBL(1)) - TB(7)) + TBL(7),
      CR(1) - CR(25),
  };
  return Finish(kTBillIn3MonthsTable, x, TBL(1), false);
}

double PredictTBillIn6Months() {
  const TermValues x = {
      TB(1) / TB(13),
      DV(1) / Avg().Avg48SPDIVM.value(),
      EY(1) - TBL(1),
      TB(1) - TBL(1),
      ((TB(1) - TBL(1)) - TB(4)) + TBL(4),
      CR(1) - Real(Avg().Avg48CpiRatio),
  };
  return Finish(kTBillIn6MonthsTable, x, TBL(1), false);
}

double PredictTBillIn12Months() {
  // Used in the fifth term, which sets the present gap EY - TB against a 12-month mean gap put
  // together from two separate means.
  const Real earnings_yield_mean = EarningsYieldMean12();
  const TermValues x = {
      TBL(1) / TBL(13),
      DV(1) / DV(25),
      EY(1) - TBL(1),
      ((EY(1) - TBL(1)) - EY(25)) + TBL(25),
      ((EY(1) - TB(1)) - earnings_yield_mean) + Avg().Avg12TBOND.value(),
      UN(3),
  };
  return Finish(kTBillIn12MonthsTable, x, TBL(1), false);
}

double PredictTBondIn3Months() {
  const TermValues x = {
      SP(1) / SP(25),
      DV(1) / Avg().Avg3SPDIVM.value(),
      EY(1) - TB(1),
      TBL(1) / TB(1),
  };
  return Finish(kTBondIn3MonthsTable, x, TB(1), false);
}

double PredictTBondIn6Months() {
  const TermValues x = {
      SP(1) / Avg().Avg24S_P500.value(),
      EY(1) - TB(1),
      CR(1) - CR(13),
  };
  return Finish(kTBondIn6MonthsTable, x, TB(1), false);
}

double PredictTBondIn12Months() {
  // This mean includes the present month: gaps of 2, 1 and 0 average 1, so the fourth term is 2 -
  // 1 = 1.
  const Real YieldGapMean3 = YieldGapMean(3);
  const TermValues x = {
      SP(1) / Avg().Avg24S_P500.value(),
      DV(1) / DV(25),
      EY(1) - TB(1),
      (EY(1) - TB(1)) - YieldGapMean3,
      ((DV(1) - TB(1)) - DV(25)) + TB(25),
      TB(1) - TBL(1),
      CR(1) - Avg().Avg12CpiRatio.value(),
      CPI(3) / Avg().Avg48CPI.value(),
  };
  return Finish(kTBondIn12MonthsTable, x, TB(1), false);
}

double PredictInflationIn3Months() {
  const TermValues x = {
      DV(1),
      ((DV(1) - TB(1)) - Avg().Avg12SPDIVM.value()) + Avg().Avg12TBOND.value(),
      UN(3) / Avg().Avg24UNEMP.value(),
  };
  return Finish(kInflationIn3MonthsTable, x, InflationBase(), false);
}

double PredictInflationIn6Months() {
  const TermValues x = {
      SP(1) / SP(13),
      TB(1) / Avg().Avg6TBOND.value(),
      DV(1),
      EY(1) - TB(1),
      ((DV(1) - TB(1)) - DV(25)) + TB(25),
      UN(3) / Avg().Avg24UNEMP.value(),
  };
  return Finish(kInflationIn6MonthsTable, x, InflationBase(), false);
}

double PredictInflationIn12Months() {
  // The last term is scaled by 100, so ratios of 1.05 and 1.03 give 2. PredictTBillIn6Months uses
  // the same difference unscaled; each scaling belongs with its own coefficient.
  const TermValues x = {
      SP(1) / SP(25),
      TB(1),
      EY(1) - TBL(1),
      ((TB(1) - TBL(1)) - TB(13)) + TBL(13),
      (CR(1) - Real(Avg().Avg48CpiRatio)) * Real(100),
  };
  return Finish(kInflationIn12MonthsTable, x, InflationBase(), false);
}

double PredictGoldIn3Months() {
  const Real YieldGapMean24 = YieldGapMean(24);
  const TermValues x = {
      SP(1) / Avg().Avg24S_P500.value(),
      ((EY(1) - TBL(1)) - EY(25)) + TBL(25),
      EY(1) - TB(1),
      (EY(1) - TB(1)) - YieldGapMean24,
      UN(3) / Avg().Avg48UNEMP.value(),
  };
  return Finish(kGoldIn3MonthsTable, x, GLD(1), true);
}

double PredictGoldIn6Months() {
  const Real YieldGapMean24 = YieldGapMean(24);
  // The gold price serves twice, as a term of its own and as the base that Finish multiplies.
  const TermValues x = {
      TB(1) / TB(7),
      (EY(1) - TB(1)) - YieldGapMean24,
      ((TB(1) - TBL(1)) - TB(25)) + TBL(25),
      CurInfl() - INF(25),
      CPI(3) / Avg().Avg3CPI.value(),
      GLD(1),
      GLD(1) / GLD(7),
      GLD(1) / Avg().Avg3GOLD.value(),
  };
  return Finish(kGoldIn6MonthsTable, x, GLD(1), true);
}

double PredictGoldIn12Months() {
  const TermValues x = {
      TB(1),
      TB(1) / Avg().Avg12TBOND.value(),
      EY(1) - TBL(1),
      ((EY(1) - TBL(1)) - EY(25)) + TBL(25),
      TBL(1) / TB(1),
      ((TB(1) - TBL(1)) - Avg().Avg24TBOND.value()) + Avg().Avg24TBILL.value(),
      GLD(1),
      GLD(1) / Avg().Avg12GOLD.value(),
  };
  return Finish(kGoldIn12MonthsTable, x, GLD(1), true);
}

// clang-format on

void RunAllPredictors() {
  // The return values can be dropped because each forecast is already in its ForecastResults slot.
  PredictSP500In3Months();
  PredictSP500In6Months();
  PredictSP500In12Months();
  PredictTBillIn3Months();
  PredictTBillIn6Months();
  PredictTBillIn12Months();
  PredictTBondIn3Months();
  PredictTBondIn6Months();
  PredictTBondIn12Months();
  PredictInflationIn3Months();
  PredictInflationIn6Months();
  PredictInflationIn12Months();
  PredictGoldIn3Months();
  PredictGoldIn6Months();
  PredictGoldIn12Months();
}

}  // namespace drav
