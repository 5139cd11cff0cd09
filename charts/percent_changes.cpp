/*
 * Turns levels and rates into percentage changes and measures how well predicted and actual
 * changes agree. Both changes of a pair start from the same actual value, so the two arrays match
 * element by element, and the correlation of a row is worked out from these pairs. The changes of
 * all horizons are filled in before the correlations start. Where a division has no usable result,
 * the answer is 0.
 */
#include "charts/percent_changes.h"

#include <cmath>

namespace drav {

using platform::Real;

double PercentChange(Real to, Real from) {
  if (from == 0) return 0;
  const Real change = to / from * Real(100) - Real(100);
  return std::isfinite(change) ? static_cast<double>(change) : 0;
}

namespace {

bool Varies(const ChangeRow& row, int n) {
  for (int k = 2; k <= n; ++k) {
    if (row[k] != row[1]) return true;
  }
  return false;
}

}  // namespace

double ChangeCorrelationOf(const ChangeRow& actual, const ChangeRow& predicted, int n) {
  // A constant series has no spread, so its correlation would be 0 / 0. Varies is also false for
  // fewer than two pairs, which makes the result 0 there too.
  if (!Varies(actual, n) || !Varies(predicted, n)) return 0;
  double sum_p = 0, sum_p2 = 0, sum_a = 0, sum_a2 = 0, sum_ap = 0;
  for (int k = 1; k <= n; ++k) {
    const Real a = actual[k];
    const Real p = predicted[k];
    sum_p = static_cast<double>(Real(sum_p) + p);
    sum_p2 = static_cast<double>(Real(sum_p2) + p * p);
    sum_a = static_cast<double>(Real(sum_a) + a);
    sum_a2 = static_cast<double>(Real(sum_a2) + a * a);
    sum_ap = static_cast<double>(Real(sum_ap) + a * p);
  }
  const Real count = n;
  const Real a_squares = count * Real(sum_a2);
  const Real a_square_of_sum = Real(sum_a) * Real(sum_a);
  const Real p_squares = count * Real(sum_p2);
  const Real p_square_of_sum = Real(sum_p) * Real(sum_p);
  // Rounding can bring such a difference to zero or below even when the values vary, and the root
  // needs both factors positive.
  if (platform::real_le(a_squares, a_square_of_sum) ||
      platform::real_le(p_squares, p_square_of_sum)) {
    return 0;
  }
  const Real root =
      platform::real_sqrt((a_squares - a_square_of_sum) * (p_squares - p_square_of_sum));
  // Actual 1, 2, 3 against predicted 2, 4, 6: the root is that of 6 x 24, which is 12, and the
  // numerator is 3 x 28 - 6 x 12 = 12, so r = 1.
  const Real r = (count * Real(sum_ap) - Real(sum_a) * Real(sum_p)) / root;
  return std::isfinite(root) && std::isfinite(r) ? static_cast<double>(r) : 0;
}

namespace {

// The level quantities and their ActualData rows.
struct LevelQuantity {
  int quantity;
  int actual_row;
};
constexpr LevelQuantity kLevelQuantities[] = {
    {ForecastQuantity::kSp500, ActualRow::kSp500},
    {ForecastQuantity::kTBill, ActualRow::kTBill},
    {ForecastQuantity::kTBond, ActualRow::kTBond},
    {ForecastQuantity::kGold, ActualRow::kGold},
};

constexpr const char* kChangeMessages[kForecastHorizons] = {"% 3mo Change", "% 6mo Change",
                                                            "% 12mo Change"};

void ComputeHorizonChanges(int horizon, GraphDataProgress& progress) {
  const int months = RowHorizonMonths(ForecastRow(horizon, 1));
  progress.SetMessage(kChangeMessages[horizon - 1]);
  // A change needs the actual value `months` columns later, so the newest months drop out: 69, 66
  // and 60 columns remain for 3, 6 and 12 months.
  const int level_columns = kGraphMonths - months;
  for (int j = 1; j <= level_columns; ++j) {
    progress.SetCountedBar(j, level_columns);
    progress.Show();
    for (const LevelQuantity& level : kLevelQuantities) {
      const int c = ForecastRow(horizon, level.quantity);
      const ChartRow& actual = ActualData[level.actual_row];
      ActualChange[c][j] = PercentChange(actual[j + months].value(), actual[j].value());
      PredictedChange[c][j] = PercentChange(PredictedData[c][j].value(), actual[j].value());
    }
  }
  // Inflation is handled apart because its base is a rate from InflationRate, which has 56 months,
  // and not a level from ActualData.
  const int c = ForecastRow(horizon, ForecastQuantity::kInflation);
  for (int j = 1; j <= kInflationMonths - months; ++j) {
    ActualChange[c][j] = PercentChange(InflationRate[j + months], InflationRate[j]);
    PredictedChange[c][j] = PercentChange(PredictedData[c][j].value(), InflationRate[j]);
  }
}

}  // namespace

void ComputeChangesAndCorrelations(GraphDataProgress& progress) {
  for (int horizon = 1; horizon <= kForecastHorizons; ++horizon) {
    ComputeHorizonChanges(horizon, progress);
  }
  progress.SetMessage("Correlation");
  progress.Show();
  progress.BlankBar();
  for (int c = 1; c <= kForecastRows; ++c) {
    // The bar is set just at rows 1 to 3, 6 and 11; 0 means that the row leaves it as it stands.
    const int cells = c <= 3 ? 15 : c == 6 ? 30 : c == 11 ? 45 : 0;
    if (cells != 0) {
      progress.SetBar(cells);
      progress.Show();
    }
    ChangeCorrelation[c] =
        ChangeCorrelationOf(ActualChange[c], PredictedChange[c], ChangeLength(c));
  }
}

}  // namespace drav
