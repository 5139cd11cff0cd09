/*
 * Loads the newest months of the history into ActualData and derives the row extremes and the
 * yearly inflation rate from them. LoadActualData has to run first, since FindActualExtremes and
 * ComputeInflationRates read the columns it fills. Results stay in the global chart arrays, with
 * the extremes in two columns of the same row that lie outside the months.
 */
#include "charts/graph_actual_data.h"

#include <algorithm>

#include "charts/percent_changes.h"

namespace drav {

namespace {

// The record field of each ActualData row, rows 1 to 9 in order.
constexpr Indicator::Id kActualRowIndicators[kActualRows - 1] = {
    Indicator::kSp500, Indicator::kPrime,    Indicator::kTBill,
    Indicator::kTBond, Indicator::kDividend, Indicator::kPe,
    Indicator::kGold,  Indicator::kCpi,      Indicator::kUnemp,
};

inline constexpr int kFirstExtremeColumn = 12;
inline constexpr int kLastEnteredColumn = kGraphMonths - 2;  // CPI and unemployment
inline constexpr long kLoadingSteps = 80;

}  // namespace

int LoadActualData(const MonthlyHistory& history, GraphDataProgress& progress) {
  const std::vector<MonthlyRecord>& records = history.records();
  const int taken = static_cast<int>(std::min<std::size_t>(records.size(), kGraphMonths));
  progress.SetMessage("Loading Data");
  for (int i = kGraphMonths; i >= 1; --i) {
    const int from_end = kGraphMonths - i + 1;
    progress.SetCountedBar(from_end, kLoadingSteps);
    progress.Show();
    // A short history still moves the bar for its missing months; their columns keep what they
    // held, which is 0 once PrepareGraphData has cleared the arrays.
    if (from_end > taken) continue;
    const MonthlyRecord& month = records[records.size() - static_cast<std::size_t>(from_end)];
    for (int r = 1; r < kActualRows; ++r) {
      const MonthlyField& field = kMonthlyIndicators[kActualRowIndicators[r - 1]].field;
      // Hundredths of a record field always fit DECIMAL(7,2).
      static_cast<void>(ActualData[r][i].store_scaled(field.scaled(month)));
    }
  }
  progress.BlankBar();
  progress.Show();
  return taken;
}

void StoreRowExtremes(ChartRow& row, int first, int last) {
  // Positions are tracked rather than values, so the winning cells can be copied whole at the end,
  // without any conversion.
  int highest = first;
  int lowest = first;
  for (int c = first + 1; c <= last; ++c) {
    if (row[c].scaled() > row[highest].scaled()) highest = c;
    if (row[c].scaled() < row[lowest].scaled()) lowest = c;
  }
  row[kMaximumColumn] = row[highest];
  row[kMinimumColumn] = row[lowest];
}

void FindActualExtremes(GraphDataProgress& progress) {
  progress.SetMessage("Sorting");
  for (int r = 1; r < kActualRows; ++r) {
    progress.SetBar(5 * r);
    progress.Show();
    const bool lagged = r == ActualRow::kCpi || r == ActualRow::kUnemp;
    StoreRowExtremes(ActualData[r], kFirstExtremeColumn,
                     lagged ? kLastEnteredColumn : kGraphMonths);
  }
  progress.SetBar(50);
  progress.Show();
}

void ComputeInflationRates(GraphDataProgress& progress) {
  progress.SetMessage("Computing");
  const ChartRow& cpi = ActualData[ActualRow::kCpi];
  for (int k = 1; k <= kInflationMonths; ++k) {
    // k = 1 compares column 15 with column 3, and k = 56 column 70 with column 58, so the two
    // newest CPI columns are never read. A zero starting value gives a rate of 0.
    InflationRate[k] = PercentChange(cpi[k + 14].value(), cpi[k + 2].value());
  }
  progress.BlankBar();
  progress.Show();
  progress.SetBar(10);
  progress.Show();
  double highest = InflationRate[1];
  double lowest = InflationRate[1];
  for (int k = 2; k <= kInflationMonths; ++k) {
    highest = std::max(highest, InflationRate[k]);
    lowest = std::min(lowest, InflationRate[k]);
  }
  InflationRate[kMaximumColumn] = highest;
  InflationRate[kMinimumColumn] = lowest;
}

}  // namespace drav
