// The lines of the text export DATAFILE.DAT: a heading line, then one line
// per month of year, month and the nine indicators, each left-aligned in
// its field of the export record (frame/records.h); CPI and unemployment
// come last.
#pragma once

#include <cstdint>
#include <string>

#include "frame/records.h"

namespace drav {

// The width of an indicator's field in the export record.
inline constexpr std::size_t kExportValueWidth = 7;

// The heading texts "Year", "Mon", "SP500" ... "Unemp" into `line`.
void FillExportHeading(ExportRecord& line);

// Month `month` into `line`: the year as a whole number, the month name and
// each indicator as ExportValueText.
void FillExportLine(const MonthlyRecord& month, ExportRecord& line);

// The plain text of a decimal value `scaled` / 10^places, as real_text gives
// it (466.45, 6, 144.3, 0), fitted into `width` characters: a text too wide
// is rounded, halves away from zero, to fewer decimals until it fits
// (12345.65 in 7 is "12345.7", 99999.99 is "100000"), never cut.
std::string ExportValueText(std::int64_t scaled, int places, std::size_t width);

}  // namespace drav
