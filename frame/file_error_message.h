// The texts of the file failures: the file-error box shown by
// ReportFileError, the warnings that stop the program over a file that
// cannot be used, and the message a stop leaves on standard error.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace drav {

// Longest message the error box is given; the rest is cut.
inline constexpr std::size_t kFileErrorMessageLength = 180;

// "Cause: " cause, "File : " file, "Error: " code " - " text, each line ended
// by LF CR; the cause line only when a cause is given, the file line only
// when the file name is not blank; cut to kFileErrorMessageLength.
std::string BuildFileErrorMessage(std::string_view cause, std::string_view file_name, int code,
                                  std::string_view text);

// The three warning lines of a stop over a damaged file, `file_name` its
// DOS name: the file, the error (`code`, `text`), and what to do.
// `in_rebuild`: the damage was found while its key files were rebuilt.
std::array<std::string, 3> DamagedFileLines(std::string_view file_name, bool in_rebuild, int code,
                                            std::string_view text);

// The three warning lines when a key rebuild failed for a cause that is
// neither damage nor another program holding the file (a full disk).
std::array<std::string, 3> RebuildFailedLines(std::string_view file_name, int code,
                                              std::string_view text);

// The lines of a file-error message (as BuildFileErrorMessage gives it,
// each ended by LF CR) without their ends.
std::vector<std::string> FileErrorMessageLines(std::string_view message);

// What a stop for a file error writes to standard error: "drav: " and the
// first line, each further line indented, then the data folder; one line
// each, blank lines left out.
std::string StopMessage(const std::vector<std::string>& lines, std::string_view data_folder);

}  // namespace drav
