/*
 * Turns dates and times of day into single numbers and the numbers into text; dates can also be
 * read back from both. Date conversions go through a count of days from 1 March of year 0, which
 * epoch_days() shifts so that 1 January 1900 is day 1. Values out of range give an empty optional,
 * or blanks where text is wanted.
 */
#include "platform/calendar.h"

namespace platform {

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
  // January and February count with the year before, which puts the leap day at the end of the
  // counted year, where it shifts no other month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The fraction gives the days before the month, counted from March: March 2 / 5 = 0, April 155 /
  // 5 = 31, May 308 / 5 = 61.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe);
}

CalendarDate civil_from_days(int64_t z) {
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The divisions take out the leap days before dividing by 365. On the last day of an era, 146096
  // - 100 + 4 - 1 = 145999 gives year 399; without the last term it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
  return CalendarDate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int64_t epoch_days() { return days_from_civil(1900, 1, 1) - 1; }

bool leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap_year(y) ? 29 : kDays[m - 1];
}

std::string two_digits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// Reads an unsigned number of 1..4 digits from the front of text.
std::optional<int> take_number(std::string_view& text) {
  int value = 0;
  std::size_t n = 0;
  while (n < text.size() && n < 4 && text[n] >= '0' && text[n] <= '9') {
    value = value * 10 + (text[n] - '0');
    ++n;
  }
  // A fifth digit fails the whole number instead of being left for the caller, and text is
  // shortened only on success.
  if (n == 0 || (n < text.size() && text[n] >= '0' && text[n] <= '9')) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

}  // namespace

std::optional<int32_t> date_number(int year, int month, int day) {
  if (year < 1900 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > days_in_month(year, month)) return std::nullopt;
  return static_cast<int32_t>(
      days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      epoch_days());
}

std::optional<CalendarDate> date_of(int32_t day_number) {
  if (day_number < 1) return std::nullopt;
  return civil_from_days(epoch_days() + day_number);
}

std::optional<int32_t> time_number(int hours, int minutes, int seconds, int hundredths) {
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
      hundredths < 0 || hundredths > 99) {
    return std::nullopt;
  }
  // Midnight is 1 and 23:59:59.99 is 8,640,000, the upper limit time_text() accepts.
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

std::string date_text(int32_t day_number) {
  const auto date = date_of(day_number);
  if (!date || date->year > 9999) return std::string(8, ' ');
  return two_digits(date->month) + "/" + two_digits(date->day) + "/" + two_digits(date->year);
}

std::string time_text(int32_t number) {
  if (number < 1 || number > 8'640'000) return std::string(5, ' ');
  const int minutes_of_day = (number - 1) / 6000;
  return two_digits(minutes_of_day / 60) + ":" + two_digits(minutes_of_day % 60);
}

std::optional<int32_t> parse_date_text(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Blank text is a valid entry with the number 0, which date_text() shows as blanks again.
  if (text.empty()) return 0;
  const auto month = take_number(text);
  if (!month || text.empty() || text.front() != '/') return std::nullopt;
  text.remove_prefix(1);
  const auto day = take_number(text);
  if (!day || text.empty() || text.front() != '/') return std::nullopt;
  text.remove_prefix(1);
  const std::size_t year_digits = text.size();
  auto year = take_number(text);
  if (!year || !text.empty() || (year_digits != 2 && year_digits != 4)) return std::nullopt;
  // Two-digit years run from 1950 to 2049: 49 gives 2049 and 50 gives 1950.
  if (year_digits == 2) *year += *year < 50 ? 2000 : 1900;
  return date_number(*year, *month, *day);
}

}  // namespace platform
