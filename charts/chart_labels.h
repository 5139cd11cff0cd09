// The value labels and titles of the charts.
#pragma once

#include <string>
#include <string_view>

#include "platform/decimal.h"
#include "platform/real.h"
#include "platform/window.h"

namespace drav {

// A label's value, rounded to hundredths with halves going up (the DECIMAL
// store rule), wide enough for any value a chart shows (an inflation rate
// from a tiny CPI has more whole digits than DECIMAL(7,2) holds).
using ChartLabel = platform::Decimal<15, 2>;

// Stores `value` into `label`; a value it cannot hold (NaN, or beyond 13
// whole digits) becomes the highest value, which shows as "#".
void StoreLabel(ChartLabel& label, platform::Real value);

// `value` in `width` columns with two decimals, right-aligned, with its "-"
// when negative. A value too wide first gives up decimals, rounded from the
// value itself (12345.67 in 7 columns shows "12345.7", 123456.7 "123457");
// only one whose whole part does not fit shows as the width in "#".
std::string ChartLabelText(platform::Real value, int width);

// A chart window's display field of `width` columns that shows `label`
// (which outlives the window) by ChartLabelText.
platform::WindowField LabelField(int id, int row, int column, int width, const ChartLabel& label);

// The five labels of a value axis: its extremes, the middle, and the
// quarters between the middle and each extreme, computed from the stored
// middle.
struct AxisLabels {
  ChartLabel minimum{}, maximum{}, middle{}, upper_quarter{}, lower_quarter{};
};
void SetAxisLabels(AxisLabels& labels, platform::Real minimum, platform::Real maximum);

// A title trimmed and centred in `width` columns (an odd spare blank on the
// left), as the charts show their titles and captions.
std::string CentredTitle(std::string_view text, int width);

}  // namespace drav
