/*
 * Formats one month record as a fixed-width list row, so that the columns of successive rows line
 * up.
 */
#include "maintenance/monthly_row_line.h"

#include "platform/picture.h"

namespace drav {

std::string MonthlyRowLine(const MonthlyRecord& month) {
  using platform::format_number;
  std::string row;
  row.reserve(kMonthlyRowWidth);
  const auto cell = [&row](const std::string& text) {
    row += text;
    row += kRowSeparator;
  };
  cell(format_number(month.NUMBER, "n4"));
  cell(format_number(month.YEAR, "n4"));
  cell(std::string(month.MON.raw()));
  cell(format_number(month.S_P500.value(), "n7.2"));
  cell(format_number(month.PRIME.value(), "n6.2"));
  cell(format_number(month.TBILL.value(), "n6.2"));
  cell(format_number(month.TBOND.value(), "n6.2"));
  cell(format_number(month.SPDIVM.value(), "n6.2"));
  cell(format_number(month.SPPEM.value(), "n6.2"));
  cell(format_number(month.GOLD.value(), "n7.2"));
  cell(format_number(month.CPI.value(), "n6.2"));
  // Appended without cell(), since no separator follows the last column.
  row += format_number(month.UNEMP.value(), "n6.2");
  // Twelve cells take 67 characters and eleven separators 11, so two blanks complete the 80; a
  // longer row would be cut here.
  row.resize(kMonthlyRowWidth, ' ');
  return row;
}

}  // namespace drav
