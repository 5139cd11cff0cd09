/*
 * Feeds hand-set figures to the forecast analysis and compares direction words, asset returns and
 * risks, the portfolio search, the trader advice and the configured maxima with numbers worked out
 * apart from it. Inputs travel partly through globals: a test fills ModelMonths and
 * ForecastResults before it calls AnalyseForecast, and WriteTraderAdvice leaves its text in
 * TraderAdvice, so a test has to set or clear what it relies on. Asset arrays run stocks, bonds,
 * zero-coupon bonds, T-bills, gold. Portfolio weights are percentages that come in steps of five.
 * Scaled(x, 6) turns a value into a whole number of millionths, which allows exact comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "forecast/forecast_analysis.h"
#include "test_model_fixture.h"

namespace drav {
namespace {

using platform::Real;
using test::Scaled;

// The two sides are not symmetric: a rise of 0.98 still counts as no change and 0.99 is already
// "Higher", while a fall as small as -0.00001 is "Lower". Zero itself is "No Change".
TEST(ForecastAnalysis, DirectionWordThresholds) {
  const struct {
    double change;
    const char* word;
  } cases[] = {
      {0.995, "Higher"},   {0.99, "Higher"}, {0.98, "No Change"}, {0.0, "No Change"},
      {-0.00001, "Lower"}, {25.0, "Higher"}, {-7.5, "Lower"},
  };
  for (const auto& c : cases) EXPECT_STREQ(DirectionWord(c.change), c.word) << c.change;
}

// A flat window with all forecasts equal to the base month's values.
void SetUnchangedForecast(int64_t sp500, int64_t gold) {
  // Prices are passed in hundredths, so 40000 is an index of 400.00. The base values are read back
  // from ModelMonths slot 1 after the window is set, which makes each forecast equal to the stored
  // month and each change exactly 0. Slots 1-3 are the S&P 500, 4-6 the T-bill rate, 7-9 the bond
  // rate and 13-15 gold, each for 3, 6 and 12 months. Slots 10-12 keep whatever they held.
  test::MonthFigures m;
  m.sp500 = sp500;
  m.gold = gold;
  test::SetFlatWindow(m);
  const double sp = static_cast<double>(ModelMonths.S_P500[1].value());
  const double g = static_cast<double>(ModelMonths.GOLD[1].value());
  for (int slot = 1; slot <= 3; ++slot) ForecastResults[slot] = sp;
  for (int slot = 4; slot <= 6; ++slot) ForecastResults[slot] = 5.0;
  for (int slot = 7; slot <= 9; ++slot) ForecastResults[slot] = 7.0;
  for (int slot = 13; slot <= 15; ++slot) ForecastResults[slot] = g;
}

TEST(ForecastAnalysis, DirectionComesFromTheStoredChange) {
  // A change of -0.000004 %: the five-place S&P change stores 0.00000, the
  // REAL gold change keeps its sign.
  SetUnchangedForecast(250000, 250000);
  // Only the 3-month slots move: -0.0001 on 2500 is -0.000004 %. The S&P word follows the rounded
  // 0 and the gold word the unrounded negative, so choosing the word before storing would turn the
  // S&P answer into "Lower".
  ForecastResults[1] = 2499.9999;
  ForecastResults[13] = 2499.9999;
  ForecastFigures figures;
  ASSERT_FALSE(AnalyseForecast(figures, AssetMaxima{}).any());
  EXPECT_EQ(figures.SpChange[0].scaled(), 0);
  EXPECT_EQ(figures.SpDirection[0], "No Change");
  EXPECT_LT(figures.GoldChange[0], 0.0);
  EXPECT_EQ(figures.GoldDirection[0], "Lower");
  EXPECT_EQ(figures.SpDirection[1], "No Change");
}

// With prices and rates standing still, each return is income alone, which makes the expected
// values easy to derive by hand.
TEST(ForecastAnalysis, UnchangedForecastReturnsAndRisks) {
  SetUnchangedForecast(40000, 35000);
  ForecastFigures figures;
  ASSERT_FALSE(AnalyseForecast(figures, AssetMaxima{10, 100, 100, 50}).any());
  EXPECT_EQ(Scaled(figures.AssetReturn[kStocks], 6), 3000000);      // the dividend
  EXPECT_EQ(Scaled(figures.AssetReturn[kBonds], 6), 7000000);       // par bond: its coupon
  // In percent: 1.035 squared is 1.071225, a gain of 7.1225 %.
  EXPECT_EQ(Scaled(figures.AssetReturn[kZeroCoupon], 6), 7122500);  // 1.035^2 - 1
  EXPECT_EQ(Scaled(figures.AssetReturn[kTBills], 6), 5263158);      // 5 / 95
  EXPECT_EQ(Scaled(figures.AssetReturn[kGold], 6), 0);
  EXPECT_EQ(Scaled(figures.BondPriceChange3, 6), 0);
  EXPECT_EQ(figures.AssetStdDev[kStocks], 7.5);
  EXPECT_EQ(Scaled(figures.AssetStdDev[kBonds], 6), 6345600);        // 0.2588 * 7 + 4.534
  EXPECT_EQ(Scaled(figures.AssetStdDev[kZeroCoupon], 6), 14602000);  // 1.946 * 7 + 0.98
  // The T-bill risk is proportional to the rate: 0.1923 * 5 = 0.9615.
  EXPECT_EQ(Scaled(figures.AssetStdDev[kTBills], 6), 961500);
  EXPECT_EQ(figures.AssetStdDev[kGold], 18.6);
  // Zero-coupon bonds return most; bonds and stocks follow.
  EXPECT_EQ(figures.MaximumReturnPortfolio.Weights[kZeroCoupon], 50);
  // Zero-coupon bonds stop at their maximum of 50, so the other half goes to the next best return,
  // bonds at 7 % against 3 % for stocks.
  EXPECT_EQ(figures.MaximumReturnPortfolio.Weights[kBonds], 50);
}

TEST(ForecastAnalysis, ReturnsOfChangingForecasts) {
  // Computed apart from this code in exact fractions; the bond prices one
  // year on count 57 coupons and 58 half-years.
  ReturnInputs in;
  // Stocks are the mean of the annualised changes plus the dividend: 2.5 % * 4 = 10, 6.25 % * 2 =
  // 12.5 and 10 % average 10.8333, and 3 more gives 13.8333. Gold follows the same pattern without
  // income, giving 7.0476. T-bills use the mean of the four rates, 5.425, earned on the discounted
  // price: 5.425 / 94.575 = 5.7362 %.
  in.SP1 = 400, in.SP3 = 410, in.SP6 = 425, in.SP12 = 440, in.DV1 = 3;
  in.TB1 = 7, in.TB3 = 7.3L, in.TB6 = 7.5L, in.TB12 = 7.9L;
  in.TBL1 = 5, in.TBL3 = 5.2L, in.TBL6 = 5.5L, in.TBL12 = 6;
  in.G1 = 350, in.G3 = 355, in.G6 = 362, in.G12 = 380;
  const ExpectedReturns out = ExpectedAssetReturns(in);
  const double expected[kAssetClassCount] = {13.833333333333, -4.552758945347, -19.748913645624,
                                             5.736188210415, 7.047619047619};
  for (int i = 0; i < kAssetClassCount; ++i) {
    // The tolerance is relative, so small and large returns are held to the same nine or so
    // digits.
    EXPECT_NEAR(out.AssetReturn[i], expected[i], 1e-9 * std::abs(expected[i])) << i;
  }
  EXPECT_NEAR(out.BondPriceChange3, -13.211080212121, 1e-8);
}

TEST(ForecastAnalysis, ZeroCouponRiskFloorsTheRateAtFive) {
  const AssetValues risk = AssetRisks(Real(4), Real(5));
  // The bond rate of 4 is raised to 5 for this asset only: 1.946 * 5 + 0.98 = 10.71. At the rate
  // itself it would be 8.764.
  EXPECT_EQ(Scaled(risk[kZeroCoupon], 6), 10710000);
  EXPECT_EQ(Scaled(risk[kBonds], 6), 5569200);  // the rate itself: 0.2588 * 4 + 4.534
}

TEST(ForecastAnalysis, ADivisionByZeroIsReportedAndNothingIsStored) {
  // Floating-point faults stay recorded until someone clears them, so one left by an earlier test
  // would make this one pass for the wrong reason.
  platform::clear_fp_faults();
  // An S&P base of 0 makes its percentage change a division by zero. The gold figures are valid,
  // so the fault can only come from the S&P side.
  SetUnchangedForecast(0, 35000);
  ForecastFigures figures;
  const platform::FpFaults faults = AnalyseForecast(figures, AssetMaxima{10, 100, 100, 50});
  EXPECT_TRUE(faults.any());
  // The figures are still as constructed: a fault anywhere in the calculation leaves the caller's
  // figures unstored.
  EXPECT_EQ(figures.SpChange[0].scaled(), 0);
  EXPECT_TRUE(figures.SpDirection[0].empty());
  EXPECT_FALSE(platform::read_fp_faults().any());  // the collector took them
}

// Weights are fractions of 1 here, not the percentages found in PortfolioResult. With a single
// weight of 1 every cross term vanishes and the result must be that asset's own risk.
TEST(PortfolioStdDev, SingleAssetsAndPerfectlyCorrelatedBonds) {
  const AssetValues risk = {7.5, 6.0, 14.0, 1.0, 18.6};
  for (int i = 0; i < kAssetClassCount; ++i) {
    std::array<Real, kAssetClassCount> w{};
    w[i] = 1;
    EXPECT_EQ(Scaled(ComputePortfolioStdDev(w, risk), 9), Scaled(risk[i], 9)) << i;
  }
  // Half of 6 and half of 14 gives exactly 10, the plain weighted average, which happens only when
  // the correlation is 1. Anything lower would bring the result below 10.
  EXPECT_EQ(Scaled(ComputePortfolioStdDev({0, 0.5L, 0.5L, 0, 0}, risk), 9), 10000000000);
  // Stocks and gold: sqrt(0.25*56.25 + 0.25*345.96 + 2*0.25*7.5*18.6*(-0.2)) = sqrt(86.6025).
  EXPECT_EQ(Scaled(ComputePortfolioStdDev({0.5L, 0, 0, 0, 0.5L}, risk), 6), 9306046);
}

// Maxima are listed as gold, stocks, bonds, zero-coupon. T-bills have none, because they take what
// the other four leave of 100 %.
struct SearchCounts {
  AssetMaxima maxima;
  long visited;
};

TEST(AllocationSearch, VisitsEveryMultipleOfFiveWithinTheMaxima) {
  const AssetValues returns = {10, 8, 9, 5, 4};
  const AssetValues risk = {7.5, 6.3, 14.6, 0.96, 18.6};
  // Unrestricted, 20 steps of 5 % are spread over five assets: C(24,4) = 10626. Without gold it is
  // C(23,3) = 1771. For the first case, gold at 0, 5 and 10 with zero-coupon bonds up to 50 gives
  // 1551 + 1375 + 1210 = 4136. With all maxima 0 only the all-T-bills allocation is left.
  const SearchCounts cases[] = {
      {{10, 100, 100, 50}, 4136},  {{100, 100, 100, 100}, 10626},
      {{0, 0, 0, 0}, 1},           {{250, 300, 101, 120}, 10626},  // above 100 acts as 100
      {{-5, 100, 100, 100}, 1771},                                 // below 0 acts as 0
  };
  for (const SearchCounts& c : cases) {
    EXPECT_EQ(SearchAllocations(returns, risk, c.maxima).visited, c.visited)
        << c.maxima.gold << " " << c.maxima.stocks;
  }
}

TEST(AllocationSearch, MaximaThatAreNotMultiplesOfFiveAdmitTheMultiplesBelow) {
  // T-bills are second best, so they absorb whatever stocks may not take. A maximum of 12 admits
  // 10, leaving 90 in T-bills.
  const AssetValues returns = {20, 1, 1, 2, 1};  // stocks best
  const AssetValues risk = {7.5, 6.3, 14.6, 0.96, 18.6};
  const struct {
    int stocks_max;
    double stocks_taken;
  } cases[] = {{5, 5}, {12, 10}, {0, 0}, {100, 100}};
  for (const auto& c : cases) {
    const AllocationChoice choice = SearchAllocations(returns, risk, {10, c.stocks_max, 100, 50});
    EXPECT_EQ(choice.MaximumReturn.Weights[kStocks], c.stocks_taken) << c.stocks_max;
    EXPECT_EQ(choice.MaximumReturn.Weights[kTBills], 100 - c.stocks_taken) << c.stocks_max;
  }
  // Gold goes no higher than its maximum, zero-coupon bonds no higher than theirs.
  EXPECT_EQ(
      SearchAllocations({1, 1, 1, 2, 20}, risk, {10, 100, 100, 50}).MaximumReturn.Weights[kGold],
      10);
  EXPECT_EQ(SearchAllocations({1, 1, 20, 2, 1}, risk, {10, 100, 100, 50})
                .MaximumReturn.Weights[kZeroCoupon],
            50);
}

TEST(AllocationSearch, TheFirstCandidateIsAllTBills) {
  // Only T-bills earn anything, so any mixture lowers the return and all three portfolios should
  // agree as long as the T-bill risk is under both limits.
  const AssetValues returns = {-3, -1, -2, 5.2, -8};
  const AllocationChoice low = SearchAllocations(returns, AssetRisks(7, 5), {10, 100, 100, 50});
  for (const PortfolioResult* p : {&low.MaximumReturn, &low.Conservative, &low.Aggressive}) {
    EXPECT_EQ(p->Weights[kTBills], 100);
    EXPECT_EQ(p->Return, 5.2);
    EXPECT_EQ(Scaled(p->StdDev, 6), 961500);
  }
  // T-bills at 25 %: risk 4.8075, above the conservative limit; that
  // portfolio mixes in bonds to get below it.
  const AllocationChoice high = SearchAllocations(returns, AssetRisks(7, 25), {10, 100, 100, 50});
  EXPECT_EQ(high.MaximumReturn.Weights[kTBills], 100);
  EXPECT_EQ(high.Aggressive.Weights[kTBills], 100);
  // 4.8075 exceeds the conservative limit of 4.0 but not the aggressive 7.5, so only the
  // conservative choice has to move away from pure T-bills. It must still end with a positive
  // return.
  EXPECT_LT(high.Conservative.Weights[kTBills], 100);
  EXPECT_LE(high.Conservative.StdDev, 4.0);
  EXPECT_GT(high.Conservative.Return, 0.0);
}

TEST(AllocationSearch, RiskLimitsIncludeTheirBound) {
  // A single asset's risk is its own: 100 % of it sits exactly on the limit
  // or just above it.
  const struct {
    double stocks_risk, bills_risk;
    double conservative_bills;  // T-bills best of the low-risk assets
    double aggressive_stocks;   // stocks best of all
  } cases[] = {
      {7.5, 4.0, 100, 100},
      {7.51, 4.01, 95, 95},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bills_risk);
    const AssetValues risk = {c.stocks_risk, 6.3, 14.6, c.bills_risk, 18.6};
    const AllocationChoice safe = SearchAllocations({-1, -1, -1, 5, -1}, risk, {10, 100, 100, 50});
    EXPECT_EQ(safe.Conservative.Weights[kTBills], c.conservative_bills);
    const AllocationChoice bold =
        SearchAllocations({10, -1, -1, 0.5, -1}, risk, {10, 100, 100, 50});
    EXPECT_EQ(bold.Aggressive.Weights[kStocks], c.aggressive_stocks);
    // The maximum-return portfolio has no risk limit, so 7.51 does not hold it back.
    EXPECT_EQ(bold.MaximumReturn.Weights[kStocks], 100);
  }
}

TEST(AllocationSearch, RiskLimitsAndTies) {
  // Bonds and zero-coupon bonds return the same: the first allocation in loop
  // order reaching the best return (least bonds... first) is kept.
  const AssetValues returns = {6, 9, 9, 5, 1};
  const AssetValues risk = AssetRisks(7, 5);
  const AllocationChoice choice = SearchAllocations(returns, risk, {10, 100, 100, 50});
  // Any split from 50/50 to all bonds returns 9, since zero-coupon bonds are capped at 50. Keeping
  // the first means a later allocation must be strictly better to replace it; accepting equals
  // would end with more bonds.
  EXPECT_EQ(choice.MaximumReturn.Weights[kBonds], 50);
  EXPECT_EQ(choice.MaximumReturn.Weights[kZeroCoupon], 50);
  EXPECT_LE(choice.Conservative.StdDev, 4.0);
  EXPECT_LE(choice.Aggressive.StdDev, 7.5);
  EXPECT_GT(choice.Aggressive.Return, choice.Conservative.Return);
  for (const PortfolioResult* p :
       {&choice.MaximumReturn, &choice.Conservative, &choice.Aggressive}) {
    double total = 0;
    for (double w : p->Weights) total += w;
    EXPECT_EQ(total, 100);
  }
  // No positive return anywhere: every portfolio keeps zero weights.
  const AllocationChoice none = SearchAllocations({-1, -1, -1, 0, -1}, risk, {10, 100, 100, 50});
  EXPECT_EQ(none.MaximumReturn.Weights[kTBills], 0);
  EXPECT_EQ(none.MaximumReturn.Return, 0.0);
}

struct AdviceCase {
  const char* name;
  double stock_return, dividend, sp_change3, bond_return, bond_rate, bond_change3;
  const char* line1;
  const char* line3;
  const char* line4;
  const char* line6;
};

const char kBuyStock[] = "Very aggressive traders should consider buying stock on margin.";
const char kShortStock[] = "Very aggressive traders should consider shorting stocks.";
const char kBuyBond[] = "Very aggressive traders should consider buying 30 year Treasury";
const char kPutBond[] = "Very aggressive traders should consider buying put options";
const char kNoAdvice[] = "There are no recommended options or futures positions at this time.";

TEST(TraderAdvice, PlacementOfTheStockAndBondBlocks) {
  // Advice needs both a large yearly return and a 3-month change beyond 4 in the same direction. A
  // return of 23 with a change of only 3 gives nothing, and values exactly on the limits do not
  // count.
  const AdviceCase cases[] = {
      {"both", 23, 3, 4.5, 27, 7, 5, kBuyStock, "S&P 500.", kBuyBond, "the 30 year Treasury Bond."},
      {"bond alone", 10, 3, 4.5, 27, 7, 5, kBuyBond, "the 30 year Treasury Bond.", "", ""},
      {"bond put", 10, 3, 0, -8, 7, -5, kPutBond, "", "", ""},
      {"short stock and put", -13, 3, -4.01, -8, 7, -5, kShortStock, "500 futures.", kPutBond, ""},
      {"neither", 10, 3, 1, 8, 7, 1, kNoAdvice, "", "", ""},
      {"gain without momentum", 23, 3, 3, 8, 7, 1, kNoAdvice, "", "", ""},
      {"exactly at the limits", 18, 3, 4, 19, 7, 4, kNoAdvice, "", "", ""},
  };
  for (const AdviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    // TraderAdvice outlives the call, so a planted text shows that unused lines are blanked rather
    // than left from the previous forecast.
    TraderAdvice[5] = "left over";
    WriteTraderAdvice(c.stock_return, c.dividend, c.sp_change3, c.bond_return, c.bond_rate,
                      c.bond_change3);
    EXPECT_EQ(TraderAdvice[1], c.line1);
    EXPECT_EQ(TraderAdvice[3], c.line3);
    EXPECT_EQ(TraderAdvice[4], c.line4);
    EXPECT_EQ(TraderAdvice[6], c.line6);
    if (std::string(c.line4).empty()) {
      EXPECT_EQ(TraderAdvice[5], "");
    }
  }
  WriteTraderAdvice(23, 3, 4.5, 27, 7, 5);
  EXPECT_EQ(TraderAdvice[2], "Also consider buying S&P 500 call options or futures on the");
  EXPECT_EQ(TraderAdvice[5], "Bonds on margin. Also consider buying call options or futures on");
  WriteTraderAdvice(-13, 3, -4.01, 0, 7, 0);
  EXPECT_EQ(TraderAdvice[2], "Also consider put options on the S&P 500 or shorting S&P ");
  WriteTraderAdvice(10, 3, 0, -8, 7, -5);
  EXPECT_EQ(TraderAdvice[2], "or shorting futures on the 30 year Treasury Bond.");
}

}  // namespace
}  // namespace drav

namespace drav {
namespace {

using SettingsFile = test::ModelFiles;

TEST_F(SettingsFile, MaximaComeFromRecordOneLimitedToAHundred) {
  // A cancelled form may leave anything in the buffer: without record 1 the
  // maxima are 0.
  Set.GOLD = 40;
  Set.STOCKS = 100;
  // The buffer holds 40 and 100 while the file has no record, so zeros prove that the maxima come
  // from the file and not from Set.
  EXPECT_EQ(ReadAssetMaxima().gold, 0);
  EXPECT_EQ(ReadAssetMaxima().stocks, 0);

  Set = SettingsRecord{};
  Set.GOLD = 10;
  Set.STOCKS = 250;
  Set.BONDS = -20;
  Set.ZERO = 50;
  ASSERT_EQ(Setups.add(), 0);
  // Blanking the buffer after the add means the values below can only have been read back from the
  // stored record.
  Set = SettingsRecord{};
  const AssetMaxima maxima = ReadAssetMaxima();
  EXPECT_EQ(maxima.gold, 10);
  // Each maximum is limited to 0..100 on its own: 250 becomes 100 and -20 becomes 0, while 10 and
  // 50 pass unchanged.
  EXPECT_EQ(maxima.stocks, 100);
  EXPECT_EQ(maxima.bonds, 0);
  EXPECT_EQ(maxima.zero, 50);
}

}  // namespace
}  // namespace drav
