// Small services of the runtime: the speaker, date and time, random whole
// numbers, progress-bar cells, and the run-time warning for real faults.
#pragma once

#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/real.h"

namespace platform {

// A tone of `hertz` for `hundredths` of a second. A terminal has only its
// bell: the frequency and duration cannot be honoured.
void beep(int hertz = 800, int hundredths = 16);

// The local date and time (the active screen's clock, else the system's).
LocalDateTime current_date_time();

// A whole number drawn uniformly from 1 to n (1 when n < 1).
long random_number(long n);

// The number of filled cells of a 50-cell bar for `count` of `total`:
// INT(count / total x 50) in real arithmetic, the division first, so 3 of
// 15 fills 9 cells. 0 for a total below 1; never more than 50 nor below 0.
inline constexpr int kProgressCells = 50;
int progress_filled_cells(long count, long total);

// `filled` cells of `fill` followed by blanks of `rest` up to 50 cells.
std::string progress_bar_text(int filled, std::string_view fill, std::string_view rest = " ");

// The text of the run-time warning for real faults outside a model run.
std::string fp_fault_warning_text(const FpFaults& faults);

// Shows that warning in a message box and waits for a key; the program goes
// on. The screen session installs it as the fault reporter, and every
// accept turn checks the faults first (check_fp_faults in real.h).
void show_fp_fault_warning(const FpFaults& faults);

}  // namespace platform
