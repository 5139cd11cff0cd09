#include "frame/month_numbering.h"

#include "platform/real.h"

namespace drav {

std::int32_t MonthYear(std::int32_t number) {
  // Before January 1965 the year follows the month name's floored remainder
  // (month 0 is December 1964), where the real expression would give 1965.
  if (number < 1) return 1965 - (12 - number) / 12;
  const platform::Real twelve = 12;
  const platform::Real offset = 0.01L;
  platform::Real x = platform::Real(number) / twelve - offset;
  return std::int32_t(platform::to_long(platform::real_int(x)).value_or(0)) + 1965;
}

std::string_view MonthName(std::int32_t number) {
  return MonthNames[platform::mod_long(number, 12)];
}

std::int32_t MonthNumber(std::int32_t year, int month) { return (year - 1965) * 12 + month; }

}  // namespace drav
