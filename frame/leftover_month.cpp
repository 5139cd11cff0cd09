#include "frame/leftover_month.h"

#include "frame/monthly_indicators.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

// Reads the newest month by key into the buffer (then current). 0 with
// `leftover` its record number when it is a leftover, 0 with `leftover` 0
// when it is not or the file is empty; else the code of the failed read.
int FindNewestLeftover(platform::KeyedFile& file, MonthlyRecord& buffer, std::int32_t& leftover) {
  leftover = 0;
  file.clear(platform::ClearTo::kHigh);
  if (const int code = file.set_key_at(DraKNumber); code != 0) return code;
  const int code = file.previous();
  if (code == platform::file_error::kRecordNotAvailable) return 0;  // no month at all
  if (code != 0) return code;
  if (IsLeftoverMonth(buffer)) leftover = file.pointer_file();
  return 0;
}

// Leaves the file without a current record and the buffer cleared.
void DropCurrentRecord(platform::KeyedFile& file) {
  (void)file.get_number(0);  // record number 0: no current record, by definition a 35
  file.clear();
}

}  // namespace

bool IsLeftoverMonth(const MonthlyRecord& month) {
  if (month.NUMBER == 0 || month.RNUMBER != -month.NUMBER || month.YEAR != 0 || !month.MON.empty())
    return false;
  for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
    if (indicator.field.scaled(month) != 0) return false;
  }
  return true;
}

std::int32_t RemoveLeftoverMonth(platform::KeyedFile& file, MonthlyRecord& buffer) {
  const MonthlyRecord saved = buffer;
  const std::int32_t current = file.pointer_file();
  std::int32_t removed = 0;
  if (FindNewestLeftover(file, buffer, removed) != 0 ||
      (removed != 0 && file.delete_record() != 0)) {
    removed = 0;
  }
  if (current != 0 && current != removed) {
    (void)file.get_number(current);  // a failure shows when the caller reads it again
    buffer = saved;
  } else {
    DropCurrentRecord(file);
  }
  return removed;
}

int RemoveLeftoverAtFirstOpen(platform::KeyedFile& file, MonthlyRecord& buffer) {
  const MonthlyRecord saved = buffer;
  std::int32_t leftover = 0;
  int code = file.begin_transaction();
  if (code == 0) code = FindNewestLeftover(file, buffer, leftover);
  if (code == 0 && leftover != 0) code = file.delete_record();
  if (code == 0) code = file.commit();
  if (code != 0 && file.in_transaction()) (void)file.rollback();  // the failure is `code`
  DropCurrentRecord(file);
  buffer = saved;
  platform::set_file_error(code, file.declaration().file_name);
  return code;
}

}  // namespace drav
