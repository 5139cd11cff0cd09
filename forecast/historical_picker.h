// BrowseHistoricalMonths: the list of the months of DRAVDATA, newest first,
// from which the user picks the month of a historical forecast.
//
// Enter, a double click on a row or completing Select makes the forecast for
// the highlighted month and comes back to the list; moving the focus onto
// Select makes it and closes the list; Exit or Esc closes the list. Months
// before April 1970 (number 63 and below) have too little history for the
// model and are never listed; with no month to pick the list closes at once.
#pragma once

#include <cstdint>
#include <string>

namespace drav {

// The first month the model can forecast: April 1970.
inline constexpr int32_t kFirstForecastMonth = 64;

void BrowseHistoricalMonths();

// The list row of a month: number and year in "n4", two blanks between, then
// the month name (" 341  1993  May").
std::string HistoricalRowLine(int32_t number, int32_t year, std::string_view month_name);

}  // namespace drav
