/*
 * Turns chart values into label text: values are stored to hundredths, then formatted to the
 * field's width when shown.
 */
#include "charts/chart_labels.h"

#include "platform/fixed_string.h"
#include "platform/picture.h"

namespace drav {

void StoreLabel(ChartLabel& label, platform::Real value) {
  if (label.store(value) != platform::StoreStatus::kOk) label.set_highest();
}

std::string ChartLabelText(platform::Real value, int width) {
  // Blank fill: a label never separates thousands ("123457", not "123,457").
  // The picture gives up decimals before it shows "#".
  const std::string flags = value < 0 ? "n-_" : "n_";
  return platform::format_number(value, flags + std::to_string(width) + ".2");
}

// The label is captured by reference, so a value stored later appears at the next display without
// rebuilding the window.
platform::WindowField LabelField(int id, int row, int column, int width, const ChartLabel& label) {
  return platform::computed_field(id, row, column, "n" + std::to_string(width) + ".2",
                                  [&label, width] { return ChartLabelText(label.value(), width); });
}

void SetAxisLabels(AxisLabels& labels, platform::Real minimum, platform::Real maximum) {
  StoreLabel(labels.minimum, minimum);
  StoreLabel(labels.maximum, maximum);
  StoreLabel(labels.middle, (minimum + maximum) / 2);
  // The quarters use the middle as rounded: for 0 and 0.25 it is 0.13, not 0.125, and the upper
  // quarter is 0.38 / 2 = 0.19.
  const platform::Real middle = labels.middle.value();
  const platform::Real half = 0.5L;
  StoreLabel(labels.upper_quarter, (maximum + middle) * half);
  StoreLabel(labels.lower_quarter, (minimum + middle) * half);
}

std::string CentredTitle(std::string_view text, int width) {
  // Blanks are trimmed at both ends first so they do not count in the centring.
  std::string_view trimmed = platform::trim_right(text);
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  return platform::center_text(trimmed, static_cast<std::size_t>(width));
}

}  // namespace drav
