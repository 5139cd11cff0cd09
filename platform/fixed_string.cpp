/*
 * Trims, centres, upper-cases and compares blank-padded text byte by byte, without regard to
 * locale.
 */
#include "platform/fixed_string.h"

namespace platform {

std::string_view trim_right(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  // The result points into the caller's text and must not outlive it.
  return text.substr(0, end);
}

std::string center_text(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  const std::size_t blanks = width - text.size();
  const std::size_t right = blanks / 2;
  // A 3-character text in width 8 has 5 blanks: 2 go right and 3 left.
  const std::size_t left = blanks - right;
  std::string result(left, ' ');
  result.append(text);
  result.append(right, ' ');
  return result;
}

std::string upper_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::strong_ordering compare_blank_padded(std::string_view a, std::string_view b) {
  const std::size_t length = a.size() > b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < length; ++i) {
    // Reading blanks past the end avoids padded copies, so "AB" equals "AB" followed by blanks.
    const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (ca != cb) return ca <=> cb;
  }
  return std::strong_ordering::equal;
}

}  // namespace platform
