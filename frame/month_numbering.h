// Month numbering of the data files: NUMBER 1 is January 1965 and each
// month adds 1; the year is INT(NUMBER / 12 - 0.01) + 1965 and the month
// name follows NUMBER MOD 12 (0 "Dec", 1 "Jan" ... 11 "Nov").
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace drav {

// Three-letter month names indexed by NUMBER MOD 12.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov"};

// Calendar year of month `number` (computed as the real expression above;
// for numbers below 1 the year of the month the name gives: 0 is December
// 1964, -11 January 1964).
std::int32_t MonthYear(std::int32_t number);

// Month name of month `number` (MOD with the sign of the divisor).
std::string_view MonthName(std::int32_t number);

// Month number of January..December (1..12) of `year`.
std::int32_t MonthNumber(std::int32_t year, int month);

}  // namespace drav
