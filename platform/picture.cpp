/*
 * Turns picture texts such as "n7.2" into Picture values, shows numbers and texts through them,
 * and checks what is typed into number and pattern fields. parse_picture picks a parser by the
 * first letter, and the overloads that take a picture as text go through it before calling the
 * overload that takes a Picture. Numbers are rounded to a scaled integer first and laid out from
 * that, so showing and typing share one form: the value times 10^places. Typed numbers lose their
 * separators, are parsed, and are then measured against the digits the picture can show. The
 * Picture is the sole state passed between the steps.
 */
#include "platform/picture.h"

#include <stdexcept>

#include "platform/calendar.h"
#include "platform/decimal.h"
#include "platform/screen_cells.h"

namespace platform {

namespace {

// Upper limit for number, text and pattern widths. take_count can read up to 999, so the parsers
// compare against this themselves.
constexpr int kMaxWidth = 255;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..3 digits as a number; nullopt when there are none.
std::optional<int> take_count(std::string_view& text) {
  // Stopping at three digits keeps the value at 999 or less. A fourth digit stays in `text`, where
  // the callers' check for leftover characters refuses it: "s1234" leaves "4".
  int value = 0;
  std::size_t n = 0;
  while (n < text.size() && n < 3 && is_digit(text[n])) value = value * 10 + (text[n++] - '0');
  if (n == 0) return std::nullopt;
  text.remove_prefix(n);
  return value;
}

// Consumes `rest` from the front in a fixed order: flags, "0", width, places, "b". Anything left
// over at the end makes the text no picture.
std::optional<Picture> parse_number_picture(std::string_view rest) {
  Picture picture;
  picture.kind = PictureKind::kNumber;
  while (!rest.empty() && (rest.front() == '-' || rest.front() == '$' || rest.front() == '_')) {
    bool& flag = rest.front() == '-'   ? picture.sign
                 : rest.front() == '$' ? picture.dollar
                                       : picture.blank_fill;
    // A flag given twice is refused, not ignored.
    if (flag) return std::nullopt;
    flag = true;
    rest.remove_prefix(1);
  }
  // A "0" is the fill flag when another digit follows. In "n05" it is the flag and 5 the width; in
  // "n0" it is read as the width and refused as below 1.
  if (rest.size() >= 2 && rest[0] == '0' && is_digit(rest[1])) {
    picture.zero_fill = true;
    rest.remove_prefix(1);
  }
  if (picture.zero_fill && picture.blank_fill) return std::nullopt;
  const auto width = take_count(rest);
  if (!width || *width < 1 || *width > kMaxWidth) return std::nullopt;
  picture.width = *width;
  if (!rest.empty() && rest.front() == '.') {
    rest.remove_prefix(1);
    const auto places = take_count(rest);
    if (!places || *places > kMaxDecimalDigits) return std::nullopt;
    picture.places = *places;
  }
  if (!rest.empty() && (rest.front() == 'b' || rest.front() == 'B')) {
    picture.blank_when_zero = true;
    rest.remove_prefix(1);
  }
  // At least one whole digit must have room: "n3.2" leaves 3 - 3 = 0 and is refused, "n4.2" leaves
  // 1.
  if (!rest.empty() || picture.whole_digits() < 1) return std::nullopt;
  return picture;
}

// Takes the text with its leading letter and works from the back, since the characters between the
// p's may be anything, even "p" or "b".
std::optional<Picture> parse_pattern_picture(std::string_view text) {
  Picture picture;
  picture.kind = PictureKind::kPattern;
  std::string_view body = text.substr(1);
  // A final "b" is the flag just when a closing "p" stands before it. "p##pb" becomes the pattern
  // "##" with the flag set, while "p##b" has no closing "p" and is refused below.
  if (!body.empty() && (body.back() == 'b' || body.back() == 'B') && body.size() >= 2 &&
      (body[body.size() - 2] == 'p' || body[body.size() - 2] == 'P')) {
    picture.blank_when_zero = true;
    body.remove_suffix(1);
  }
  if (body.empty() || (body.back() != 'p' && body.back() != 'P')) return std::nullopt;
  body.remove_suffix(1);
  if (body.empty() || body.size() > kMaxWidth) return std::nullopt;
  picture.pattern = std::string(body);
  // The width equals the pattern's length; format_text relies on this when it indexes the pattern
  // by column.
  picture.width = static_cast<int>(body.size());
  return picture;
}

std::string overflow_marks(const Picture& picture) {
  return std::string(static_cast<std::size_t>(picture.width), '#');
}

// A comma goes before a digit when the digits still to come, itself included, are a multiple of
// three. For "1234567" that is at i = 1 (6 left) and i = 4 (3 left): "1,234,567".
std::string with_separators(const std::string& digits) {
  std::string result;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) result.push_back(',');
    result.push_back(digits[i]);
  }
  return result;
}

// `scaled` (the value times 10^places) laid out in the picture; nullopt when
// its digits do not fit the width.
std::optional<std::string> format_scaled(int64_t scaled, const Picture& picture) {
  const std::size_t width = static_cast<std::size_t>(picture.width);
  if (scaled == 0 && picture.blank_when_zero) return std::string(width, ' ');
  const bool negative = scaled < 0;
  const std::string text = decimal_text(negative ? -scaled : scaled, picture.places);
  // Where the whole part ends. With 2 places "1234.50" has 7 characters, so the point is at 7 - 2
  // - 1 = 4, and `fraction` is ".50", point included. Without places `fraction` is empty.
  const std::size_t point = picture.places > 0 ? text.size() - picture.places - 1 : text.size();
  const std::string whole = text.substr(0, point);
  const std::string fraction = text.substr(point);

  // The sign column is counted for positive values too, so whether a number fits does not depend
  // on its sign.
  const std::size_t fixed = (picture.sign ? 1U : 0U) + (picture.dollar ? 1U : 0U) + fraction.size();
  if (fixed + whole.size() > width) return std::nullopt;

  const std::string sign_text = (picture.sign && negative) ? "-" : "";
  const std::string dollar_text = picture.dollar ? "$" : "";
  if (picture.zero_fill) {
    // Cannot wrap below zero, because the fit was checked above. For -42 in "n-05" it is 5 - 1 - 2
    // = 2, giving "-0042".
    const std::size_t zeros = width - fixed - whole.size();
    const std::string sign_column = picture.sign ? (negative ? "-" : " ") : "";
    return sign_column + dollar_text + std::string(zeros, '0') + whole + fraction;
  }
  std::string shown_whole = whole;
  if (!picture.blank_fill) {
    const std::string separated = with_separators(whole);
    // Separators are dropped when they cost too much room. In "n7.2", "1,234" with ".50" needs 8
    // columns, so 1234.50 is shown plain.
    if (fixed + separated.size() <= width) shown_whole = separated;
  }
  const std::string body = sign_text + dollar_text + shown_whole + fraction;
  return std::string(width - body.size(), ' ') + body;
}

Picture parse_or_throw(std::string_view text) {
  const auto picture = parse_picture(text);
  if (!picture) throw std::invalid_argument("not a picture: " + std::string(text));
  return *picture;
}

}  // namespace

// The point takes a column only when there are places: "n-8.2" has 8 - 3 - 1 = 4 whole digits.
int Picture::whole_digits() const {
  return width - (places > 0 ? places + 1 : 0) - (sign ? 1 : 0) - (dollar ? 1 : 0);
}

int Picture::slots() const {
  int count = 0;
  for (const char c : pattern) count += c == '#' ? 1 : 0;
  return count;
}

std::optional<Picture> parse_picture(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char letter = text.front();
  std::string_view rest = text.substr(1);
  switch (letter) {
    case 'n':
    case 'N': return parse_number_picture(rest);
    case 's':
    case 'S': {
      const auto width = take_count(rest);
      if (!width || *width < 1 || *width > kMaxWidth || !rest.empty()) return std::nullopt;
      Picture picture;
      picture.kind = PictureKind::kText;
      picture.width = *width;
      return picture;
    }
    case 'p':
    // This parser gets the whole text because it strips the leading letter itself.
    case 'P': return parse_pattern_picture(text);
    case 'd':
    case 'D':
    case 't':
    case 'T': {
      if (rest != "1") return std::nullopt;
      Picture picture;
      picture.kind = (letter == 'd' || letter == 'D') ? PictureKind::kDate : PictureKind::kTime;
      picture.width = picture.kind == PictureKind::kDate ? 8 : 5;
      return picture;
    }
    default: return std::nullopt;
  }
}

std::string format_number(Real value, const Picture& picture) {
  switch (picture.kind) {
    case PictureKind::kNumber: {
      // A value too wide for the places gives up decimals, each try rounded
      // from the value itself.
      Picture fewer = picture;
      // In "n7.2", 10862.41 needs 8 columns with two places and fits as "10862.4" with one. If
      // even zero places do not fit, the loop ends and the width is filled with "#".
      for (int places = picture.places; places >= 0; --places) {
        fewer.places = places;
        const auto scaled = round_to_places(value, places);
        if (!scaled) break;
        if (std::optional<std::string> shown = format_scaled(*scaled, fewer)) return *shown;
      }
      return overflow_marks(picture);
    }
    // NaN or a number beyond 32 bits becomes 0, the number that stands for no date or time.
    case PictureKind::kDate: return date_text(to_long(value).value_or(0));
    case PictureKind::kTime: return time_text(to_long(value).value_or(0));
    case PictureKind::kText:
    case PictureKind::kPattern: break;
  }
  // Text and pattern pictures get the rounded whole number as text: 41.7 in "s6" is shown as "42"
  // and four blanks.
  const auto whole = round_to_places(value, 0);
  if (!whole) return overflow_marks(picture);
  return format_text(decimal_text(*whole, 0), picture);
}

std::string format_number(Real value, std::string_view picture) {
  return format_number(value, parse_or_throw(picture));
}

std::string format_text(std::string_view text, const Picture& picture) {
  const std::size_t width = static_cast<std::size_t>(picture.width);
  switch (picture.kind) {
    case PictureKind::kText: {
      // Measured in characters as the screen shows them, not in bytes.
      std::string shown(text.substr(0, text_prefix_bytes(text, width)));
      // The subtraction is unsigned, so the cut text must never be wider than the picture.
      shown.append(width - text_width(shown), ' ');
      return shown;
    }
    case PictureKind::kPattern: {
      std::string shown = picture.pattern;
      bool any_filled = false;
      for (std::size_t i = 0; i < width; ++i) {
        if (shown[i] != '#') continue;
        // The text is read at the slot's own column, not slot by slot, so it must already carry
        // the literals. In "p##/##p", "12/34" is shown unchanged, but "1234" would give "12/4 ".
        // fill_pattern builds the held form from bare digits.
        shown[i] = i < text.size() ? text[i] : ' ';
        any_filled = any_filled || shown[i] != ' ';
      }
      if (!any_filled && picture.blank_when_zero) return std::string(width, ' ');
      return shown;
    }
    case PictureKind::kNumber:
    case PictureKind::kDate:
    case PictureKind::kTime: break;
  }
  if (text.size() > width) return overflow_marks(picture);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string format_text(std::string_view text, std::string_view picture) {
  return format_text(text, parse_or_throw(picture));
}

namespace {

// The typed text without "$" and without its thousands separators, each of
// which must stand between whole digits: one to three before the first, three
// after each. nullopt for a "," anywhere else. With `open_group` the last
// group may still be short: it is completed with zeros ("7,45" to "7450"), as
// the typing may go on to "7,450".
std::optional<std::string> without_separators(std::string_view typed, bool open_group) {
  std::string plain;
  int leading = 0;  // whole digits before the first ","
  int group = -1;   // digits after the last ","; -1 before any
  bool whole = true;
  for (const char c : typed) {
    if (c == '$') continue;
    if (c == ',') {
      // The first "," needs one to three digits before it, a later one a full group of three.
      // "1234,5" and "12,34,567" are both refused here.
      if (!whole || (group < 0 ? leading < 1 || leading > 3 : group != 3)) return std::nullopt;
      group = 0;
      continue;
    }
    if (whole && is_digit(c)) {
      if (group < 0) ++leading;
      else if (++group > 3) return std::nullopt;
    } else if (whole && group >= 0 && group != 3) {
      return std::nullopt;  // a short group before the point or a blank
    }
    if (c == '.') whole = false;
    plain.push_back(c);
  }
  if (whole && group >= 0 && group != 3) {
    if (!open_group) return std::nullopt;
    // Even an empty group is completed: "7," becomes "7000".
    plain.append(static_cast<std::size_t>(3 - group), '0');
  }
  return plain;
}

std::optional<int64_t> parse_plain_entry(std::string_view plain, const Picture& picture) {
  const auto scaled = parse_decimal(plain, picture.places);
  if (!scaled) return std::nullopt;
  if (*scaled < 0 && !picture.sign) return std::nullopt;
  // Negating as unsigned keeps the magnitude right for the lowest int64_t as well, which has no
  // positive counterpart.
  const uint64_t magnitude =
      *scaled < 0 ? 0 - static_cast<uint64_t>(*scaled) : static_cast<uint64_t>(*scaled);
  // "n7.2" shows 4 + 2 = 6 digits, so the limit is 10^6: 9999.99 scales to 999999 and passes,
  // 10000 scales to 1000000 and does not.
  const int digits = picture.whole_digits() + picture.places;
  // power_of_ten is asked for kMaxDecimalDigits at most; for wider pictures what parse_decimal
  // accepts is the limit.
  if (digits < kMaxDecimalDigits + 1 && magnitude >= power_of_ten(digits)) return std::nullopt;
  return scaled;
}

}  // namespace

std::optional<int64_t> parse_number_entry(std::string_view typed, const Picture& picture) {
  if (picture.kind != PictureKind::kNumber) return std::nullopt;
  const std::optional<std::string> plain = without_separators(typed, false);
  if (!plain) return std::nullopt;
  return parse_plain_entry(*plain, picture);
}

bool starts_number_entry(std::string_view typed, const Picture& picture) {
  if (picture.kind != PictureKind::kNumber) return false;
  // The group is judged as if completed, so a comma that cannot lead to a fitting number is
  // refused at once: "1," in "n6.2" counts as 1000, one digit too many.
  const std::optional<std::string> plain = without_separators(typed, true);
  return plain && parse_plain_entry(*plain, picture).has_value();
}

std::optional<std::string> fill_pattern(std::string_view digits, const Picture& picture) {
  if (picture.kind != PictureKind::kPattern) return std::nullopt;
  if (static_cast<int>(digits.size()) > picture.slots()) return std::nullopt;
  std::string held = picture.pattern;
  // Digits go into the slots from left to right, whatever literals stand between: "1234" in
  // "p##/##p" gives "12/34".
  std::size_t next = 0;
  for (char& c : held) {
    if (c != '#') continue;
    if (next < digits.size()) {
      if (!is_digit(digits[next])) return std::nullopt;
      c = digits[next++];
    } else {
      c = ' ';
    }
  }
  return held;
}

}  // namespace platform
