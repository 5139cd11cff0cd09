/*
 * Finds the extremes of each change row and the factor that fits them to the chart. Values are
 * rounded to hundredths first and compared as integers; the whole-number maximum taken from them
 * then gives the scale. DrawChangeSeries reads the results by the same row, quantity and horizon
 * numbers.
 */
#include "charts/change_scaling.h"

#include <algorithm>
#include <cstdlib>

namespace drav {

using platform::Real;

namespace {

using ChangeDecimal = platform::Decimal<9, 2>;

inline constexpr int64_t kLargestWholeMax = 32767;

// A change as DECIMAL(9,2), a magnitude past the field as its largest value.
int64_t StoredHundredths(double change) {
  ChangeDecimal stored{};
  if (stored.store(change) == platform::StoreStatus::kOk) return stored.scaled();
  // Nine digits give 999999999, that is 9999999.99. A NaN is not below 0 and would take the
  // positive limit.
  const int64_t largest = static_cast<int64_t>(platform::power_of_ten(ChangeDecimal::kDigits)) - 1;
  return change < 0 ? -largest : largest;
}

ChangeDecimal FromHundredths(int64_t hundredths) {
  ChangeDecimal d{};
  // StoredHundredths keeps every value within the field.
  static_cast<void>(d.store_scaled(hundredths));
  return d;
}

}  // namespace

ChangeSeriesScale ScaleChangeSeries(const ChangeRow& values, int n, int reach) {
  // Starting from the first value needs n of at least 1; the shortest row has 44.
  int64_t largest = StoredHundredths(values[1]);
  int64_t smallest = largest;
  for (int j = 2; j <= n; ++j) {
    const int64_t value = StoredHundredths(values[j]);
    largest = std::max(largest, value);
    smallest = std::min(smallest, value);
  }
  ChangeSeriesScale s;
  s.largest = FromHundredths(largest);
  s.smallest = FromHundredths(smallest);
  // Extremes of 8.50 and -12.75 give 1275 / 100 = 12, and for a reach of 10 a scale of about 0.83.
  // Extremes below 1.00 in size would give 0, and the clamp to 1 keeps the division defined.
  const int64_t whole = std::max(std::llabs(largest), std::llabs(smallest)) / 100;
  s.max = static_cast<int16_t>(std::clamp<int64_t>(whole, 1, kLargestWholeMax));
  s.scale = static_cast<double>(Real(reach) / Real(s.max));
  return s;
}

void ScaleChangeGraphs(GraphDataProgress& progress) {
  progress.SetMessage("Scaling Graph");
  progress.BlankBar();
  progress.Show();
  for (int r = 1; r <= kForecastRows; ++r) {
    // Row 7 gives quantity 2 and horizon 2, the T-bill at 6 months.
    const int q = RowQuantity(r);
    const int h = (r - 1) / kForecastQuantities + 1;
    const int n = ChangeLength(r);
    if (r == 1) {
      progress.SetBar(3);
      progress.Show();
    }
    const ChangeSeriesScale actual = ScaleChangeSeries(ActualChange[r], n, 10);
    ActualChangeExtremes[q][kLargest][h] = actual.largest;
    ActualChangeExtremes[q][kSmallest][h] = actual.smallest;
    ActualChangeMax[r] = actual.max;
    ActualChangeScale[r] = actual.scale;
    if (r == 11 || r == 15) {
      progress.SetBar(3 * (r + 1));
      progress.Show();
    }
    const ChangeSeriesScale predicted = ScaleChangeSeries(PredictedChange[r], n, 25);
    PredictedChangeExtremes[q][kLargest][h] = predicted.largest;
    PredictedChangeExtremes[q][kSmallest][h] = predicted.smallest;
    PredictedChangeMax[r] = predicted.max;
    PredictedChangeScale[r] = predicted.scale;
    // Row 15 has already moved the bar to 48 before its predicted half.
    if (r != 15) {
      progress.SetBar(3 * (r + 1));
      progress.Show();
    }
  }
}

}  // namespace drav
