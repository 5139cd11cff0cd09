#include "maintenance/baseline_conversion.h"

#include <array>

#include "frame/globals.h"
#include "frame/progress_bar.h"
#include "platform/decimal.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

constexpr std::array<RebaseSeries, 2> kRebaseSeries = {{
    {'S', kMonthlyIndicators[Indicator::kSp500].field, "S & P 500", "Adjusting the S & P 500 Index",
     "99999.99", 8, false},
    {'C', kMonthlyIndicators[Indicator::kCpi].field, "CPI", "Adjusting the Consumer Price Index",
     "999.99", 6, true},
}};

bool Converts(const RebaseSeries& series, const MonthlyRecord& month) {
  return !series.leaves_zero_months || series.field.scaled(month) != 0;
}

RebaseOutcome TooLarge(const MonthlyRecord& month) {
  RebaseOutcome outcome;
  outcome.result = RebaseOutcome::Result::kValueTooLarge;
  outcome.month = month;
  return outcome;
}

RebaseOutcome FileError() {
  RebaseOutcome outcome;
  outcome.result = RebaseOutcome::Result::kFileError;
  outcome.code = platform::error_code();
  outcome.text = platform::error_text();
  outcome.file = platform::error_file();
  return outcome;
}

// The first month whose converted value would not fit, read in file order;
// kConverted with no month when every one fits.
RebaseOutcome CheckEveryValue(const RebaseSeries& series, platform::Real ratio) {
  if (DravData.set_file() != 0) return FileError();
  while (!DravData.eof()) {
    if (DravData.next() != 0) return FileError();
    if (Converts(series, Dra) && !RebasedValue(series, Dra, ratio)) return TooLarge(Dra);
  }
  return {};
}

// The failure of an operation inside the transaction: its error, after the
// transaction is rolled back.
RebaseOutcome RolledBack() {
  const RebaseOutcome outcome = FileError();
  // SQLite discards the transaction even when the rollback cannot restore
  // the file at once (it then does so from its journal on the next access),
  // so the error to report is the first one.
  static_cast<void>(DravData.rollback());
  return outcome;
}

}  // namespace

const RebaseSeries* ChosenRebaseSeries(std::string_view choice) {
  for (const RebaseSeries& series : kRebaseSeries) {
    if (choice == std::string_view(&series.choice, 1)) return &series;
  }
  return nullptr;
}

std::optional<std::int64_t> RebasedValue(const RebaseSeries& series, const MonthlyRecord& month,
                                         platform::Real ratio) {
  const platform::RoundedDecimal rounded =
      platform::round_real(series.field.value(month) * ratio, 2);
  if (rounded.status != platform::StoreStatus::kOk) return std::nullopt;
  MonthlyRecord scratch = month;
  if (!series.field.store_scaled(scratch, rounded.scaled)) return std::nullopt;
  return rounded.scaled;
}

RebaseOutcome RebaseMonthlyData(const RebaseSeries& series, platform::Real ratio,
                                const std::function<void()>& show_progress) {
  if (RebaseOutcome checked = CheckEveryValue(series, ratio);
      checked.result != RebaseOutcome::Result::kConverted) {
    return checked;
  }

  ProgressTotal = DravData.records_file();
  ProgressCount = 0;
  ProgressLength = 1;
  if (DravData.begin_transaction() != 0) return FileError();
  if (DravData.set_file() != 0) return RolledBack();
  while (!DravData.eof()) {
    if (DravData.next() != 0) return RolledBack();
    show_progress();
    if (!Converts(series, Dra)) continue;
    ++ProgressCount;
    ProgressLength = ProgressFilledCells(ProgressCount, ProgressTotal);
    const std::optional<std::int64_t> value = RebasedValue(series, Dra, ratio);
    if (!value || !series.field.store_scaled(Dra, *value)) {
      // Not after the check (the file is ours alone); refused as it would
      // refuse, never stored cut.
      static_cast<void>(DravData.rollback());  // nothing written is kept either way
      return TooLarge(Dra);
    }
    if (DravData.put() != 0) return RolledBack();
  }
  if (DravData.commit() != 0) return FileError();  // commit rolls back what it could not write
  show_progress();
  RebaseOutcome outcome;
  outcome.months = ProgressCount;
  return outcome;
}

}  // namespace drav
