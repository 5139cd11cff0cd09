/*
 * Derives the form's month names and years from a month number by table lookup, without reading a
 * record.
 */
#include "maintenance/monthly_lag_labels.h"

namespace drav {

LagLabels MonthLagLabels(int32_t number, int32_t year) {
  int32_t row = number % 12;
  if (row < 0) row += 12;  // MOD takes the sign of the divisor
  const auto& names = LagMonthNames[static_cast<std::size_t>(row)];
  LagLabels labels;
  labels.name_x3 = names[0];
  labels.name_x2 = names[1];
  labels.name_x1 = names[2];
  labels.stored_name = names[3];
  labels.name_x = names[4];
  labels.year_x = year;
  // Row 1 with year 1995: X is Jan 1995, the months before it Dec, Nov and Oct 1994.
  labels.year_x1 = row == 1 ? year - 1 : year;
  labels.year_x2 = (row == 1 || row == 2) ? year - 1 : year;
  labels.year_x3 = (row >= 1 && row <= 3) ? year - 1 : year;
  labels.number_x = number;
  labels.number_x2 = number - 2;
  return labels;
}

}  // namespace drav
