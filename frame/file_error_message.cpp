#include "frame/file_error_message.h"

namespace drav {

namespace {

constexpr std::string_view kLineEnd = "\n\r";

void TrimTrailingBlanks(std::string& text) {
  const auto end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::string BuildFileErrorMessage(std::string_view cause, std::string_view file_name, int code,
                                  std::string_view text) {
  std::string message;
  if (!cause.empty()) {
    message.append("Cause: ").append(cause).append(kLineEnd);
  }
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
  if (message.size() > kFileErrorMessageLength) message.resize(kFileErrorMessageLength);
  return message;
}

}  // namespace drav
