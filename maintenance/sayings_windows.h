// Window declarations of the famous sayings screens: the list of sayings
// and the form for one saying.
#pragma once

#include <string>

#include "frame/records.h"
#include "platform/memory_queue.h"
#include "platform/window.h"

namespace drav {

// Fields of the sayings list, by number.
struct SayingsListField {
  enum Id : int { kList = 1, kInsert, kChange, kPrint, kExit, kHelp };
};

// Width of a row of the list: the number in "n3", a blank, the first line.
inline constexpr std::size_t kSayingsRowWidth = 68;

// The line above the rows, first in the row queue.
inline constexpr const char* kSayingsHeading = "  #           First Line of Saying";

// Whole screen, help "Sayings": the list shows `rows` (17 rows of 68);
// Insert is also Ins, Exit also Esc.
platform::WindowTemplate SayingsListWindow(platform::MemoryQueue& rows);

// Fields of the saying form, by number.
struct SayingFormField {
  enum Id : int { kActionLine = 1, kNumber, kLine1, kLine2, kLine3, kOk, kCancel };
};

// 12 x 66, centred, help "Sayings": `saying`'s number and its three lines,
// field 1 showing `action_line`; Ok is also Enter.
platform::WindowTemplate SayingFormWindow(std::string& action_line, SayingRecord& saying);

}  // namespace drav
