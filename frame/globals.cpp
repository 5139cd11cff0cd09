/*
 * Defines the frame's shared globals and gives them their start values.
 */
#include "frame/globals.h"

namespace drav {

WarningLineGroup WarningLines;
platform::FixedString<6> PrintDestination;
std::string ProgressBar;
platform::FixedString<13> ProgressMessage;
std::int32_t ProgressLength = 0;
std::int32_t ProgressTotal = 0;
std::int32_t ProgressCount = 0;
platform::FixedString<30> AddRecordMessage;
platform::FixedString<30> ChangeRecordMessage;

// Replaces all three lines, so nothing of an earlier warning remains; an empty argument suits a
// line that is not needed.
void WarningLineGroup::Set(std::string_view line1, std::string_view line2, std::string_view line3) {
  WarningLine1.assign_cut(line1);
  WarningLine2.assign_cut(line2);
  WarningLine3.assign_cut(line3);
}

void WarningLineGroup::Clear() {
  WarningLine1.clear();
  WarningLine2.clear();
  WarningLine3.clear();
}

// Calling this again would drop a pending warning and the chosen print destination.
void InitFrameGlobals() {
  WarningLines.Clear();
  PrintDestination.clear();
  ProgressBar.clear();
  ProgressMessage.clear();
  ProgressLength = 0;
  ProgressTotal = 0;
  ProgressCount = 0;
  AddRecordMessage.assign_cut("Record will be added");
  ChangeRecordMessage.assign_cut("Record will be changed");
}

}  // namespace drav
