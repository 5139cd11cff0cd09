// The text of the file-error box shown by ReportFileError.
#pragma once

#include <string>
#include <string_view>

namespace drav {

// Longest message the error box is given; the rest is cut.
inline constexpr std::size_t kFileErrorMessageLength = 180;

// "Cause: " cause, "File : " file, "Error: " code " - " text, each line ended
// by LF CR; the cause line only when a cause is given, the file line only
// when the file name is not blank; cut to kFileErrorMessageLength.
std::string BuildFileErrorMessage(std::string_view cause, std::string_view file_name, int code,
                                  std::string_view text);

}  // namespace drav
