// The leftover of an interrupted new month in DRAVDATA: the monthly form
// adds a new month at once, numbered and zero, and fills it on Ok; a run
// killed in between leaves that record behind as the newest month.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "platform/keyed_file.h"

namespace drav {

// What an interrupted new month looks like: numbered (RNUMBER = -NUMBER),
// but year 0, a blank name and all nine values 0 (a stored month always has
// its year and name).
bool IsLeftoverMonth(const MonthlyRecord& month);

// Removes the newest month by key when it is a leftover. Returns the record
// number removed (0 when none, also when a read or the delete failed). The
// current record stays current unless it was the one removed (then none is).
std::int32_t RemoveLeftoverMonth(platform::KeyedFile& file, MonthlyRecord& buffer);

// The same, in one transaction, for the first open of DRAVDATA in a run
// (before any procedure reads it): afterwards the file has no current record
// and the buffer holds what it held before. Returns 0, or the code of the
// operation that failed (nothing is removed then; the error state holds the
// code).
int RemoveLeftoverAtFirstOpen(platform::KeyedFile& file, MonthlyRecord& buffer);

}  // namespace drav
