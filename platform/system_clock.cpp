/*
 * Reads the system time once, so that all the fields describe the same moment.
 */
#include <sys/time.h>

#include <ctime>

#include "platform/display.h"

namespace platform {

LocalDateTime SystemClock::now() const {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  std::tm tm{};
  const std::time_t seconds = tv.tv_sec;
  ::localtime_r(&seconds, &tm);
  // tm_year counts from 1900 and tm_mon from 0. Microseconds are cut to hundredths: 987654 gives
  // 98.
  return LocalDateTime{tm.tm_year + 1900,
                       tm.tm_mon + 1,
                       tm.tm_mday,
                       tm.tm_hour,
                       tm.tm_min,
                       tm.tm_sec,
                       static_cast<int>(tv.tv_usec / 10000)};
}

}  // namespace platform
