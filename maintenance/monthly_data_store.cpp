#include "maintenance/monthly_data_store.h"

#include "frame/monthly_indicators.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

constexpr platform::KeyIndex kByNumber = DraKNumber;

// Reads the month `places` places before month `number` in key order into
// the buffer; false when there is none.
bool ReadMonthBefore(platform::KeyedFile& file, MonthlyRecord& buffer, int32_t number, int places) {
  file.clear();
  buffer.NUMBER = number - 1;  // unique numbers: the entry at or below it is one place before
  if (file.set_key_at(kByNumber) != 0) return false;
  for (int i = 0; i < places; ++i) {
    if (file.previous() != 0) return false;
  }
  return true;
}

// Makes record `record_number` current again and puts `saved` back into the
// buffer (it may hold values not yet stored).
void RestoreCurrent(platform::KeyedFile& file, MonthlyRecord& buffer, int32_t record_number,
                    const MonthlyRecord& saved) {
  (void)file.get_number(record_number);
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
    if (!ReadMonthBefore(file, buffer, saved.NUMBER, places)) break;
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
  if (failure == 0 && ReadMonthBefore(file, buffer, entered.NUMBER, 2)) {
    buffer.CPI = lag_cpi;
    buffer.UNEMP = lag_unemp;
    failure = file.put();
  }
  if (failure == 0) failure = file.commit();
  if (failure == 0) {
    (void)file.get_number(x_record);
    platform::set_file_error(0, file.declaration().file_name);
    return 0;
  }
  if (file.in_transaction()) (void)file.rollback();
  RestoreCurrent(file, buffer, x_record, entered);
  platform::set_file_error(failure, file.declaration().file_name);
  return failure;
}

}  // namespace drav
