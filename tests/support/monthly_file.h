// The monthly data file for tests above the platform layer (test_frame and
// up; it needs drav_frame): an empty DRAVDATA made in the current directory,
// and month records filled by the month numbering.
#pragma once

#include <cstdint>

#include "frame/month_numbering.h"
#include "frame/records.h"
#include "platform/keyed_file.h"

namespace drav_test {

// Creates an empty DRAVDATA.DAT in the current directory and returns the
// driver's error code. DRAVDATA's declaration has no CREATE (the program
// never creates it), so this goes through a twin declaration that has.
inline int CreateMonthlyFile() {
  platform::RecordDeclaration creatable = drav::DravDataDeclaration;
  creatable.create = true;
  drav::MonthlyRecord scratch{};
  platform::KeyedFile maker(creatable, scratch);
  return maker.create();
}

// Month `number` with every value 0: NUMBER, RNUMBER = -NUMBER, YEAR and MON.
inline void SetMonth(drav::MonthlyRecord& r, std::int32_t number) {
  r = drav::MonthlyRecord{};
  r.NUMBER = number;
  r.RNUMBER = -number;
  r.YEAR = drav::MonthYear(number);
  r.MON.assign_cut(drav::MonthName(number));
}

}  // namespace drav_test
