// Fixed-length, blank-padded text fields as the records hold them, and a few
// text helpers (centring, upper-casing, trimming).
//
// A FixedString<N> is exactly its N bytes (records are packed structs of such
// fields). Comparisons ignore trailing blanks and compare bytes as unsigned,
// so a field set to highest values (every byte FFh) sorts after any text.
#pragma once

#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// Removes trailing blanks.
std::string_view trim_right(std::string_view text);

// `text` centred in `width` columns; when the blanks do not split evenly the
// odd one goes to the left. Text longer than the width is returned as is.
std::string center_text(std::string_view text, std::size_t width);

// ASCII letters a-z to A-Z; other bytes unchanged.
std::string upper_case(std::string_view text);

// Orders two texts as if the shorter were padded with blanks (bytes compared
// as unsigned).
std::strong_ordering compare_blank_padded(std::string_view a, std::string_view b);

template <std::size_t N>
struct FixedString {
  static_assert(N > 0);

  char s[N];

  // Sets the text padded with blanks. Text longer than N is refused: nothing
  // is changed and false returned.
  [[nodiscard]] bool assign(std::string_view text) {
    if (text.size() > N) return false;
    assign_cut(text);
    return true;
  }

  // Sets the text cut to N characters (for the texts that are cut on
  // purpose), padded with blanks.
  void assign_cut(std::string_view text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    std::memcpy(s, text.data(), n);
    std::memset(s + n, ' ', N - n);
  }

  // The text without its trailing blanks (trailing NUL bytes count as
  // blanks, so a zero-initialised field reads as empty).
  std::string_view view() const {
    std::size_t end = N;
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
    return std::string_view(s, end);
  }
  std::string str() const { return std::string(view()); }
  // All N bytes, blanks included.
  std::string_view raw() const { return std::string_view(s, N); }

  bool empty() const { return view().empty(); }

  // All blanks.
  void clear() { std::memset(s, ' ', N); }

  // Every byte FFh: the highest value, for key searches.
  void set_highest() { std::memset(s, 0xFF, N); }

  friend bool operator==(const FixedString& a, const FixedString& b) {
    return a.view() == b.view();
  }
  friend bool operator==(const FixedString& a, std::string_view b) {
    return a.view() == trim_right(b);
  }
  friend std::strong_ordering operator<=>(const FixedString& a, const FixedString& b) {
    return compare_blank_padded(a.view(), b.view());
  }
  friend std::strong_ordering operator<=>(const FixedString& a, std::string_view b) {
    return compare_blank_padded(a.view(), b);
  }
};

static_assert(sizeof(FixedString<3>) == 3 && alignof(FixedString<3>) == 1);
static_assert(std::is_trivially_copyable_v<FixedString<62>> &&
              std::is_standard_layout_v<FixedString<62>>);

}  // namespace platform
