#include "platform/services.h"

#include <random>

#include "platform/message_box.h"
#include "platform/screen.h"

namespace platform {

namespace {

// The random generator of random_number: the one piece of its state.
std::mt19937_64& generator() {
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

long random_number(long n) {
  if (n < 1) return 1;
  std::uniform_int_distribution<long> d(1, n);
  return d(generator());
}

int progress_filled_cells(long count, long total) {
  if (total < 1) return 0;
  const Real share = static_cast<Real>(count) / static_cast<Real>(total);
  const Real cells = share * static_cast<Real>(kProgressCells);
  if (!(cells > 0)) return 0;
  if (cells >= kProgressCells) return kProgressCells;
  return static_cast<int>(cells);  // truncates toward zero; range checked
}

std::string progress_bar_text(int filled, std::string_view fill, std::string_view rest) {
  if (filled < 0) filled = 0;
  if (filled > kProgressCells) filled = kProgressCells;
  std::string s;
  for (int i = 0; i < filled; ++i) s += fill;
  for (int i = filled; i < kProgressCells; ++i) s += rest;
  return s;
}

std::string fp_fault_warning_text(const FpFaults& faults) {
  std::string what;
  auto add = [&](const char* name) {
    if (!what.empty()) what += ", ";
    what += name;
  };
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
