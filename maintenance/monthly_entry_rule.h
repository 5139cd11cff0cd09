// The entry rule of the monthly data form: a typed value is judged against
// the same figure of the month before (for CPI and unemployment: of the
// month three before, since those are entered two months late).
#pragma once

#include "platform/real.h"

namespace drav {

enum class EntryVerdict {
  kTakePrevious,  // 0 was typed: the field takes the previous value
  kOutOfRange,    // more than 10 % away: warn, keep the value as typed
  kAccepted,
};

// 0 takes the previous value; a value below 0.9 x previous or above
// 1.1 x previous is out of range (a value on a bound passes, by the
// comparison rule of real.h). With a previous value of 0 every value other
// than 0 is out of range.
EntryVerdict JudgeEntry(platform::Real value, platform::Real previous);

}  // namespace drav
