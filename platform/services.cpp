/*
 * Serves the bell, the clock and the fault warning through the active session. Without a session
 * the time comes from the system clock, while the bell and the warning do nothing.
 */
#include "platform/services.h"

#include <random>

#include "platform/calendar.h"
#include "platform/message_box.h"
#include "platform/screen.h"

namespace platform {

namespace {

// The random generator of random_number: the one piece of its state.
std::mt19937_64& generator() {
  // Seeded once, at the first call; later draws continue the same sequence.
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

}  // namespace

void beep(int, int) {
  if (has_session()) session().display.bell();
}

LocalDateTime current_date_time() {
  if (has_session()) return session().clock.now();
  return SystemClock().now();
}

int32_t current_date() {
  const LocalDateTime now = current_date_time();
  // 0 is the result when date_number gives no value.
  return date_number(now.year, now.month, now.day).value_or(0);
}

int32_t current_time() {
  const LocalDateTime now = current_date_time();
  return time_number(now.hour, now.minute, now.second).value_or(0);
}

long random_number(long n) {
  // The distribution needs a lower bound no greater than its upper one, so n below 1 must not
  // reach it.
  if (n < 1) return 1;
  std::uniform_int_distribution<long> d(1, n);
  return d(generator());
}

std::string fp_fault_warning_text(const FpFaults& faults) {
  std::string what;
  auto add = [&](const char* name) {
    if (!what.empty()) what += ", ";
    what += name;
  };
  // Several faults share one warning: the first two flags together read "real division by zero,
  // overflow."
  if (faults.divide_by_zero) add("division by zero");
  if (faults.overflow) add("overflow");
  if (faults.invalid) add("invalid operation");
  return "Run-time warning: real " + what + ".\r\nThe program goes on.";
}

void show_fp_fault_warning(const FpFaults& faults) {
  if (!has_session()) return;
  message_box(fp_fault_warning_text(faults));
}

}  // namespace platform
