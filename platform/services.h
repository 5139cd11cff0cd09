// Small services of the runtime: the speaker, date and time, random whole
// numbers, and the run-time warning for real faults.
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"
#include "platform/real.h"

namespace platform {

// A tone of `hertz` for `hundredths` of a second. A terminal has only its
// bell: the frequency and duration cannot be honoured.
void beep(int hertz = 800, int hundredths = 16);

// The local date and time (the active screen's clock, else the system's).
LocalDateTime current_date_time();

// Today as a day number and the time of day as a time number (calendar.h),
// for "d1" and "t1" fields.
int32_t current_date();
int32_t current_time();

// A whole number drawn uniformly from 1 to n (1 when n < 1).
long random_number(long n);

// The text of the run-time warning for real faults outside a model run.
std::string fp_fault_warning_text(const FpFaults& faults);

// Shows that warning in a message box and waits for a key; the program goes
// on. The screen session installs it as the fault reporter, and every
// accept turn checks the faults first (check_fp_faults in real.h).
void show_fp_fault_warning(const FpFaults& faults);

}  // namespace platform
