/*
 * Fills an export record with either the headings or one month's values, leaving the writing of
 * the line to the caller. Both fillers walk the same column table, so a heading and its values
 * land in the same field. Values travel as whole scaled numbers and are rounded only when their
 * plain text is too wide.
 */
#include "maintenance/export_line.h"

#include <array>

#include "frame/monthly_indicators.h"
#include "platform/decimal.h"

namespace drav {

namespace {

using ExportField = platform::FixedString<kExportValueWidth>;

// The indicators in export order, each with its field and heading.
struct ExportColumn {
  Indicator::Id indicator;
  ExportField ExportRecord::*field;
  const char* heading;
};
// The array size is fixed, so a row left out would still compile and leave an entry with a null
// field pointer, which the fill loops would then use.
constexpr std::array<ExportColumn, kIndicatorCount> kExportColumns = {{
    {Indicator::kSp500, &ExportRecord::S_P500, "SP500"},
    {Indicator::kPrime, &ExportRecord::PRIME, "Prime"},
    {Indicator::kTBill, &ExportRecord::TBILL, "Tbill"},
    {Indicator::kTBond, &ExportRecord::TBOND, "Tbond"},
    {Indicator::kDividend, &ExportRecord::SPDIVM, "SPdiv"},
    {Indicator::kPe, &ExportRecord::SPPEM, "SP P/E"},
    {Indicator::kGold, &ExportRecord::GOLD, "GOLD"},
    {Indicator::kCpi, &ExportRecord::CPI, "CPI"},
    {Indicator::kUnemp, &ExportRecord::UNEMP, "Unemp"},
}};

// The monthly fields hold hundredths.
constexpr int kMonthlyPlaces = 2;

// `scaled` with its last `drop` digits rounded off, halves away from zero.
std::int64_t RoundOffDigits(std::int64_t scaled, int drop) {
  const auto unit = static_cast<std::int64_t>(platform::power_of_ten(drop));
  const std::int64_t magnitude = scaled < 0 ? -scaled : scaled;
  // Half a unit is added to the magnitude and the sign put back afterwards, because integer
  // division drops the fraction: -1234565 with one digit dropped gives 1234570 / 10 = 123457, so
  // -123457.
  const std::int64_t rounded = (magnitude + unit / 2) / unit;
  return scaled < 0 ? -rounded : rounded;
}

// decimal_text without trailing zeros after the point, nor a trailing point.
std::string PlainDecimalText(std::int64_t scaled, int places) {
  std::string text = platform::decimal_text(scaled, places);
  // Without places there is no point to stop the loop below, which would strip 100000 down to 1.
  if (places == 0) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string ExportValueText(std::int64_t scaled, int places, std::size_t width) {
  std::string text = platform::real_text(platform::scaled_to_real(scaled, places));
  // Each pass rounds the original value again, not the last result, so that rounding never
  // compounds: 12345.46 in 5 characters first gives "12345.5", then "12345", where rounding
  // 12345.5 would give 12346. A whole number still wider than `width` is returned as it is.
  for (int kept = places - 1; text.size() > width && kept >= 0; --kept) {
    text = PlainDecimalText(RoundOffDigits(scaled, places - kept), kept);
  }
  return text;
}

void FillExportHeading(ExportRecord& line) {
  line.YEAR.assign_cut("Year");
  line.MON.assign_cut("Mon");
  for (const ExportColumn& column : kExportColumns) (line.*column.field).assign_cut(column.heading);
}

void FillExportLine(const MonthlyRecord& month, ExportRecord& line) {
  line.YEAR.assign_cut(std::to_string(month.YEAR));
  line.MON.assign_cut(month.MON.view());
  for (const ExportColumn& column : kExportColumns) {
    // The value arrives as whole hundredths, 466.45 as 46645, so kMonthlyPlaces must match the
    // scale of the fields.
    const std::int64_t scaled = kMonthlyIndicators[column.indicator].field.scaled(month);
    (line.*column.field).assign_cut(ExportValueText(scaled, kMonthlyPlaces, kExportValueWidth));
  }
}

}  // namespace drav
