#include "frame/month_numbering.h"

#include "platform/real.h"

namespace drav {

std::int32_t MonthYear(std::int32_t number) {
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
