/*
 * Builds one text row of the what-if list by formatting a month's fields one after another with a
 * separator between them, then bringing the string to the list's fixed width.
 */
#include "maintenance/what_if_row_line.h"

#include "maintenance/monthly_row_line.h"
#include "platform/picture.h"

namespace drav {

std::string WhatIfRowLine(const MonthlyRecord& month) {
  using platform::format_number;
  std::string row;
  row.reserve(kWhatIfRowWidth);
  row += format_number(month.NUMBER, "n4");
  row += kRowSeparator;
  row += format_number(month.YEAR, "n4");
  row += kRowSeparator;
  row += month.MON.raw();
  row += kRowSeparator;
  row += format_number(month.S_P500.value(), "n7.2");
  const auto cell = [&row](platform::Real value, const char* picture) {
    row += kRowSeparator;
    row += format_number(value, picture);
  };
  cell(month.PRIME.value(), "n6.2");
  cell(month.TBILL.value(), "n6.2");
  cell(month.TBOND.value(), "n6.2");
  cell(month.SPDIVM.value(), "n6.2");
  cell(month.SPPEM.value(), "n6.2");
  cell(month.GOLD.value(), "n6.1");
  cell(month.CPI.value(), "n6.2");
  cell(month.UNEMP.value(), "n6.2");
  // resize cuts as well as pads, so the row has this length whatever the fields added up to.
  row.resize(kWhatIfRowWidth, ' ');
  return row;
}

}  // namespace drav
