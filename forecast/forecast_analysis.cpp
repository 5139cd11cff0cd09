/*
 * Turns the model's output into the figures and advice of one run. AnalyseForecast gathers
 * base-month values and forecasts into one ReturnInputs, derives the percentage changes, then
 * returns and risks, then the allocations, and last the trader advice. ModelMonths and
 * ForecastResults are read as they stand, so the model must have run first. One fault collector
 * spans the stages and is consulted between them, so a failed division ends the work before its
 * result is used further.
 */
#include "forecast/forecast_analysis.h"

#include "forecast/model_globals.h"
#include "forecast/model_store.h"

namespace drav {

using platform::Real;
using platform::real_gt;
using platform::real_lt;

// The second test relies on the first having taken the negative changes; swapped, -3 would read as
// No Change.
const char* DirectionWord(Real change) {
  if (real_lt(change, Real(0))) return "Lower";
  if (real_lt(change, Real(0.99))) return "No Change";
  return "Higher";
}

void WriteTraderAdvice(Real stock_return, Real dividend, Real sp_change3, Real bond_return,
                       Real bond_rate, Real bond_price_change3) {
  for (int i = 1; i <= 6; ++i) TraderAdvice[i].clear();
  bool advised = false;

  // The expected stock return includes the dividend, so this leaves the price trend alone: 20 with
  // a dividend of 3 gives 17, which passes the 15 limit but still needs a 3-month change above 4.
  const Real stock_gain = stock_return - dividend;
  if (real_gt(stock_gain, Real(15)) && real_gt(sp_change3, Real(4))) {
    TraderAdvice[1] = "Very aggressive traders should consider buying stock on margin.";
    TraderAdvice[2] = "Also consider buying S&P 500 call options or futures on the";
    TraderAdvice[3] = "S&P 500.";
    advised = true;
  } else if (real_lt(stock_gain, Real(-15)) && real_lt(sp_change3, Real(-4))) {
    TraderAdvice[1] = "Very aggressive traders should consider shorting stocks.";
    TraderAdvice[2] = "Also consider put options on the S&P 500 or shorting S&P ";
    TraderAdvice[3] = "500 futures.";
    advised = true;
  }

  const int block = TraderAdvice[1].empty() ? 1 : 4;
  const Real bond_gain = bond_return - bond_rate;
  if (real_gt(bond_gain, Real(12)) && real_gt(bond_price_change3, Real(4))) {
    TraderAdvice[block] = "Very aggressive traders should consider buying 30 year Treasury";
    TraderAdvice[block + 1] = "Bonds on margin. Also consider buying call options or futures on";
    TraderAdvice[block + 2] = "the 30 year Treasury Bond.";
    advised = true;
  } else if (real_lt(bond_gain, Real(-12)) && real_lt(bond_price_change3, Real(-4))) {
    TraderAdvice[block] = "Very aggressive traders should consider buying put options";
    TraderAdvice[block + 1] = "or shorting futures on the 30 year Treasury Bond.";
    TraderAdvice[block + 2].clear();
    advised = true;
  }

  if (!advised) {
    TraderAdvice[1] = "There are no recommended options or futures positions at this time.";
  }
}

ReturnInputs ReturnInputsFromModel() {
  ReturnInputs in;
  in.SP1 = ModelMonths.S_P500[1].value();
  in.DV1 = ModelMonths.SPDIVM[1].value();
  in.TB1 = ModelMonths.TBOND[1].value();
  in.TBL1 = ModelMonths.TBILL[1].value();
  in.G1 = ModelMonths.GOLD[1].value();
  in.SP3 = ForecastResults[1];
  in.SP6 = ForecastResults[2];
  in.SP12 = ForecastResults[3];
  in.TBL3 = ForecastResults[4];
  in.TBL6 = ForecastResults[5];
  in.TBL12 = ForecastResults[6];
  in.TB3 = ForecastResults[7];
  in.TB6 = ForecastResults[8];
  in.TB12 = ForecastResults[9];
  // Gold starts at element 13; elements 10 to 12 are not used by the return formulas.
  in.G3 = ForecastResults[13];
  in.G6 = ForecastResults[14];
  in.G12 = ForecastResults[15];
  return in;
}

platform::FpFaults AnalyseForecast(ForecastFigures& figures, const AssetMaxima& maxima) {
  platform::FpFaultCollector collector;

  const ReturnInputs in = ReturnInputsFromModel();

  // Changes: checked before anything is stored into a DECIMAL.
  const Real sp_forecast[3] = {in.SP3, in.SP6, in.SP12};
  const Real gold_forecast[3] = {in.G3, in.G6, in.G12};
  Real sp_change[3];
  for (int h = 0; h < 3; ++h) {
    sp_change[h] = sp_forecast[h] / in.SP1 * Real(100) - Real(100);
    figures.GoldChange[h] = static_cast<double>(gold_forecast[h] / in.G1 * Real(100) - Real(100));
  }
  // Stops before a quotient from a zero base value can reach the decimals or the direction words.
  if (collector.faults().any()) return collector.faults();
  for (int h = 0; h < 3; ++h) {
    StoreModelDecimal(figures.SpChange[h], sp_change[h]);
    // The S&P word is chosen from the stored decimal, so it agrees with the figure kept beside it;
    // gold's comes from the double.
    figures.SpDirection[h] = DirectionWord(figures.SpChange[h].value());
    figures.GoldDirection[h] = DirectionWord(figures.GoldChange[h]);
  }

  const ExpectedReturns expected = ExpectedAssetReturns(in);
  figures.AssetReturn = expected.AssetReturn;
  figures.BondPriceChange3 = expected.BondPriceChange3;
  figures.AssetStdDev = AssetRisks(in.TB1, in.TBL1);
  // Keeps faulted returns or risks out of the allocation search.
  if (collector.faults().any()) return collector.faults();

  const AllocationChoice choice =
      SearchAllocations(figures.AssetReturn, figures.AssetStdDev, maxima);
  figures.MaximumReturnPortfolio = choice.MaximumReturn;
  figures.ConservativePortfolio = choice.Conservative;
  figures.AggressivePortfolio = choice.Aggressive;

  WriteTraderAdvice(figures.AssetReturn[kStocks], in.DV1, figures.SpChange[0].value(),
                    figures.AssetReturn[kBonds], in.TB1, figures.BondPriceChange3);
  return collector.faults();
}

}  // namespace drav
