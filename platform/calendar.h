// Dates and times as LONG fields hold them, and their texts.
//
// Day number: 1 is 1 January 1900, each day adds 1; 0 means no date.
// Time number: hundredths of a second since midnight plus 1 (1 is midnight,
// 8640000 is 23:59:59.99); 0 means no time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// nullopt for an impossible date or one before 1900.
std::optional<int32_t> date_number(int year, int month, int day);
// nullopt for numbers below 1.
std::optional<CalendarDate> date_of(int32_t day_number);

// nullopt outside 0:00:00.00 .. 23:59:59.99.
std::optional<int32_t> time_number(int hours, int minutes, int seconds, int hundredths = 0);

// "mm/dd/yy" (8 characters) and "hh:mm" (5 characters); blanks for 0 or an
// impossible number.
std::string date_text(int32_t day_number);
std::string time_text(int32_t time_number);

// Typed dates "m/d/yy" or "m/d/yyyy" (blanks around allowed); a two-digit
// year below 50 is 20yy, else 19yy. Blank text gives 0 (no date).
std::optional<int32_t> parse_date_text(std::string_view text);

}  // namespace platform
