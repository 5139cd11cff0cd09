// Analysis of one model run: changes and direction words, asset returns and
// risks, the best allocations and the advice for aggressive traders.
#pragma once

#include <array>
#include <string>

#include "forecast/forecast_analysis_allocation.h"
#include "platform/decimal.h"
#include "platform/real.h"

namespace drav {

// The figures of one forecast run; a fresh instance per run.
struct ForecastFigures {
  std::array<platform::Decimal<9, 5>, 3> SpChange{};  // % at 3, 6, 12 months
  std::array<double, 3> GoldChange{};
  std::array<std::string, 3> SpDirection, GoldDirection;
  platform::Decimal<7, 2> CpiRateNow{};  // set by the forecast procedure
  AssetValues AssetReturn{};
  AssetValues AssetStdDev{};
  double BondPriceChange3 = 0;
  PortfolioResult MaximumReturnPortfolio, ConservativePortfolio, AggressivePortfolio;
};

// The maxima of SETUPS record 1, each limited to 0..100; all 0 (the whole
// portfolio in T-bills) when the record cannot be read.
AssetMaxima ReadAssetMaxima();

// The base-month values (ModelMonths element 1) and the forecasts
// (ForecastResults) the return formulas read.
ReturnInputs ReturnInputsFromModel();

// "Lower" below 0, "No Change" from 0 to below 0.99, "Higher" from 0.99.
const char* DirectionWord(platform::Real change);

// Analyses the forecasts now in ForecastResults for the window now in
// ModelMonths with the asset maxima of SETUPS record 1 (ReadAssetMaxima).
// Fills `figures` (all but CpiRateNow) and TraderAdvice. Returns the
// floating-point faults raised; on a fault the figures are incomplete and
// must not be reported.
platform::FpFaults AnalyseForecast(ForecastFigures& figures);

// The same with the given asset maxima (each limited to 0..100).
platform::FpFaults AnalyseForecast(ForecastFigures& figures, const AssetMaxima& maxima);

// Fills TraderAdvice from the stock and bond outlook.
void WriteTraderAdvice(platform::Real stock_return, platform::Real dividend,
                       platform::Real sp_change3, platform::Real bond_return,
                       platform::Real bond_rate, platform::Real bond_price_change3);

}  // namespace drav
