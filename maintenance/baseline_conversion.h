// The conversion of the baseline adjustment: one series of DRAVDATA (the
// S&P 500 or the CPI) multiplied in every month by a ratio, NEW / OLD, all
// or nothing.
//
// Before anything is written every converted value is checked as it would
// be stored (2 places, halves up, decimal.h) against its field; a value that
// does not fit refuses the whole conversion. The writes then run in one
// transaction, each tested; a failure rolls all of them back. Months whose
// CPI is 0 (the two newest, whose figure comes two months late) are left
// out of a CPI conversion: neither checked, counted nor changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/monthly_indicators.h"
#include "frame/records.h"
#include "platform/real.h"

namespace drav {

// A series that can be rebased.
struct RebaseSeries {
  char choice;              // its BaselineChoice: 'S' or 'C'
  MonthlyField field;       // of the monthly record
  const char* name;         // in messages: "S & P 500", "CPI"
  const char* title;        // above the entries: "Adjusting the ..."
  const char* largest;      // the largest value its field holds, as text
  int shown_rows;           // the newest months shown have values in rows 1 .. shown_rows
  bool leaves_zero_months;  // months with 0 in it are not converted (the CPI)
};

// The series of `choice` ("S" or "C"); nullptr for any other text (blank:
// none chosen).
const RebaseSeries* ChosenRebaseSeries(std::string_view choice);

// `month`'s value of `series` times `ratio` in hundredths, as the field
// would store it; nullopt when it does not fit the field.
std::optional<std::int64_t> RebasedValue(const RebaseSeries& series, const MonthlyRecord& month,
                                         platform::Real ratio);

struct RebaseOutcome {
  enum class Result { kConverted, kValueTooLarge, kFileError };
  Result result = Result::kConverted;
  std::int32_t months = 0;  // kConverted: the months changed
  MonthlyRecord month{};    // kValueTooLarge: the first month, in file order, that would not fit
  // kFileError: the failed operation's error, as the file-error box shows it.
  int code = 0;
  std::string text, file;
};

// Converts `series` in every month of DRAVDATA (open) by `ratio`, in file
// order. The counted pass sets ProgressTotal (all records), ProgressCount
// (the months converted so far) and ProgressLength (the bar's cells, 1 for
// the first record) and calls `show_progress` before each record, and once
// more at the end. Leaves nothing changed unless the result is kConverted.
RebaseOutcome RebaseMonthlyData(const RebaseSeries& series, platform::Real ratio,
                                const std::function<void()>& show_progress);

}  // namespace drav
