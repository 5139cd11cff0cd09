#include "maintenance/monthly_data_store.h"

#include "frame/monthly_indicators.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

constexpr platform::KeyIndex kByNumber = DraKNumber;

// Reads the month `places` places before month `number` in key order into
// the buffer. 0 when read; kRecordNotAvailable when there is no such month;
// else the code of the read that failed.
int ReadMonthBefore(platform::KeyedFile& file, MonthlyRecord& buffer, int32_t number, int places) {
  file.clear();
  buffer.NUMBER = number - 1;  // unique numbers: the entry at or below it is one place before
  if (const int code = file.set_key_at(kByNumber); code != 0) return code;
  for (int i = 0; i < places; ++i) {
    if (const int code = file.previous(); code != 0) return code;
  }
  return 0;
}

// Makes record `record_number` current again and puts `saved` back into the
// buffer (it may hold values not yet stored).
void RestoreCurrent(platform::KeyedFile& file, MonthlyRecord& buffer, int32_t record_number,
                    const MonthlyRecord& saved) {
  // A failed read leaves no record current, so a later PUT fails (and is
  // reported) instead of writing over another record.
  static_cast<void>(file.get_number(record_number));
  buffer = saved;
}

}  // namespace

std::optional<int> FirstZeroMarketValue(const MonthlyRecord& month) {
  int index = 0;
  for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
    if (!indicator.market_value()) continue;
    if (indicator.field.scaled(month) == 0) return index;
    ++index;
  }
  return std::nullopt;
}

PreviousMonths ReadPreviousMonths(platform::KeyedFile& file, MonthlyRecord& buffer) {
  const MonthlyRecord saved = buffer;
  const int32_t current = file.pointer_file();
  PreviousMonths months;
  MonthlyRecord* slots[] = {&months.x1, &months.x2, &months.x3};
  for (int places = 1; places <= 3; ++places) {
    if (ReadMonthBefore(file, buffer, saved.NUMBER, places) != 0) break;
    *slots[places - 1] = buffer;
    if (places == 2) months.has_x2 = true;
  }
  RestoreCurrent(file, buffer, current, saved);
  return months;
}

int StoreMonthWithLag(platform::KeyedFile& file, MonthlyRecord& buffer,
                      const decltype(MonthlyRecord::CPI)& own_cpi,
                      const decltype(MonthlyRecord::UNEMP)& own_unemp,
                      const decltype(MonthlyRecord::CPI)& lag_cpi,
                      const decltype(MonthlyRecord::UNEMP)& lag_unemp) {
  const MonthlyRecord entered = buffer;
  const int32_t x_record = file.pointer_file();
  int failure = file.begin_transaction();
  if (failure == 0) {
    buffer.CPI = own_cpi;
    buffer.UNEMP = own_unemp;
    failure = file.put();
  }
  if (failure == 0) {
    // Without two months before X there is no X - 2 to write; any other
    // failed read must not drop the values typed for it.
    const int read = ReadMonthBefore(file, buffer, entered.NUMBER, 2);
    if (read == 0) {
      buffer.CPI = lag_cpi;
      buffer.UNEMP = lag_unemp;
      failure = file.put();
    } else if (read != platform::file_error::kRecordNotAvailable) {
      failure = read;
    }
  }
  if (failure == 0) failure = file.commit();
  if (failure == 0) {
    // The stored month becomes current again; the store itself succeeded.
    static_cast<void>(file.get_number(x_record));
    platform::set_file_error(0, file.declaration().file_name);
    return 0;
  }
  // The failure's own code is the one reported below.
  if (file.in_transaction()) static_cast<void>(file.rollback());
  RestoreCurrent(file, buffer, x_record, entered);
  platform::set_file_error(failure, file.declaration().file_name);
  return failure;
}

}  // namespace drav
