/*
 * Builds the texts for file failures as plain strings, without showing anything.
 * BuildFileErrorMessage joins its parts with LF CR, FileErrorMessageLines splits such a text
 * again, and StopMessage turns lines into the text for standard error.
 */
#include "frame/file_error_message.h"

#include <algorithm>

namespace drav {

namespace {

constexpr std::string_view kLineEnd = "\n\r";

void TrimTrailingBlanks(std::string& text) {
  const auto end = text.find_last_not_of(' ');
  // For a text of blanks only, nothing is found and erasing from 0 empties it.
  text.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::string BuildFileErrorMessage(std::string_view cause, std::string_view file_name, int code,
                                  std::string_view text) {
  std::string message;
  if (!cause.empty()) {
    message.append("Cause: ").append(cause).append(kLineEnd);
  }
  // A name of blanks only counts as no name, so code 5 with text "Denied" and no cause gives just
  // `Error: 5 - Denied`.
  if (file_name.find_first_not_of(' ') != std::string_view::npos) {
    TrimTrailingBlanks(message);
    message.append("File : ").append(file_name).append(kLineEnd);
  }
  TrimTrailingBlanks(message);
  message.append("Error: ")
      .append(std::to_string(code))
      .append(" - ")
      .append(text)
      .append(kLineEnd);
  // The cut can remove the final line end, so the message need not close with LF CR.
  if (message.size() > kFileErrorMessageLength) message.resize(kFileErrorMessageLength);
  return message;
}

std::array<std::string, 3> DamagedFileLines(std::string_view file_name, bool in_rebuild, int code,
                                            std::string_view text) {
  const std::string name(file_name);
  return {name + (in_rebuild ? " is damaged and cannot be rebuilt" : " is damaged"),
          "Code: " + std::to_string(code) + " " + std::string(text),
          "Restore it from a copy. Press OK to quit."};
}

std::array<std::string, 3> RebuildFailedLines(std::string_view file_name, int code,
                                              std::string_view text) {
  return {std::string(file_name) + " could not be rebuilt",
          "Code: " + std::to_string(code) + " " + std::string(text), "Press OK to return to DOS"};
}

std::vector<std::string> FileErrorMessageLines(std::string_view message) {
  std::vector<std::string> lines;
  while (!message.empty()) {
    const std::size_t end = message.find(kLineEnd);
    lines.emplace_back(message.substr(0, end));
    // Without a line end, the rest was the last line, already stored; going on would add to npos
    // and strip a wrong length.
    if (end == std::string_view::npos) break;
    message.remove_prefix(end + kLineEnd.size());
  }
  return lines;
}

std::string StopMessage(const std::vector<std::string>& lines, std::string_view data_folder) {
  std::string message;
  for (std::string line : lines) {
    // For a blank line the search gives npos, which min turns into the line's size, so the whole
    // line is erased and then skipped.
    line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
    TrimTrailingBlanks(line);
    if (line.empty()) continue;
    // An empty `message` marks the first line kept, so leading blank lines do not use up the
    // "drav: " prefix.
    message += (message.empty() ? "drav: " : "  ") + line + "\n";
  }
  // When no line was kept, the data folder line takes the prefix itself.
  message.append(message.empty() ? "drav: " : "  ").append("Data folder: ").append(data_folder);
  return message + "\n";
}

}  // namespace drav
