// Pictures: how a value is shown in a screen field or a report column, and
// what a typed entry in such a field means.
//
// Number pictures: "n" or "N", then flags, the width, optionally "." and the
// places, optionally "b":
//   "n7.2"   right-aligned in 7 columns, 2 decimals; a negative value is shown
//            without its sign. The width counts everything shown, so
//            "n7.2" holds 4 whole digits.
//   "-"      ("n-8.2") reserves the first column for a minus sign, shown just
//            before the digits of a negative value ("   -1.25").
//   "$"      ("n$13.0") puts "$" just before the digits ("      $10,000").
//   "0"      ("N05") fills with leading zeros ("00042"), no separators.
//   "_"      ("n_7.2") fills with blanks and never separates thousands.
//   "b"      shows a value that rounds to zero as blanks.
//   Otherwise thousands are separated by "," where the width leaves room:
//   the separated form is used when it fits in the width, else the plain
//   digits ("n7.2" shows 1234.50; "n$13.0" shows $1,234,567).
//   The value is rounded by the DECIMAL store rule (decimal.h), so a field
//   and the value stored from it never disagree. A value too wide for the
//   places first gives up decimals in the same width, rounded by the same
//   rule ("n7.2" shows 10862.41 as "10862.4", "n6.2" shows 123456.7 as
//   "123457"); only a value whose whole part does not fit (or NaN,
//   infinity) shows as the width in "#".
//   Flags "-", "$", "_" may come in any order; "0" comes right before the
//   width.
// Text pictures: "s30" (or "S30"): the text cut or blank-padded to 30.
// Pattern pictures: "p" ... "p", optionally followed by "b": "p#####-####p",
//   "p(###) ###-####p", "p## / ##p". Each "#" is a digit slot, every other
//   character is shown as it stands. A value is held in its shown form (the
//   whole pattern, literals included, as wide as the pattern); with "b" a
//   value whose slots are all blank shows as blanks.
// Date and time: "d1" shows a day number (calendar.h) as "mm/dd/yy" (8
//   characters), "t1" a time number as "hh:mm" (5 characters, 24-hour); 0 or
//   an impossible number shows as blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/real.h"

namespace platform {

enum class PictureKind { kNumber, kText, kPattern, kDate, kTime };

struct Picture {
  PictureKind kind = PictureKind::kNumber;
  int width = 0;                 // columns shown
  int places = 0;                // number: digits after the point
  bool sign = false;             // number: "-", a negative value keeps its sign
  bool dollar = false;           // number: "$" in front
  bool zero_fill = false;        // number: leading zeros
  bool blank_fill = false;       // number: "_", no thousands separators
  bool blank_when_zero = false;  // "b": zero (or an empty pattern) shows blank
  std::string pattern;           // pattern: the characters between the p's

  // number: the most whole digits the picture can show.
  int whole_digits() const;
  // pattern: the number of "#" slots.
  int slots() const;
};

// nullopt for text that is no picture.
std::optional<Picture> parse_picture(std::string_view text);

// Shows a real in a picture (for text and pattern pictures, the value's
// rounded whole number as text; for date and time, the number as a day or
// time number).
std::string format_number(Real value, const Picture& picture);
// The same with the picture given as text; throws std::invalid_argument for
// text that is no picture (a fault in the calling code).
std::string format_number(Real value, std::string_view picture);

// Shows a text in a picture: text pictures cut or pad it to their width in
// characters (a UTF-8 character counts once, as on the screen), pattern
// pictures take the characters at the slots from `text` (held in the shown
// form), number, date and time pictures right-align it (the width in "#"
// when it is too long).
std::string format_text(std::string_view text, const Picture& picture);
std::string format_text(std::string_view text, std::string_view picture);

// Typed entry in a number field: the typed characters (digits, one ".",
// a leading "-", leading and trailing blanks, "$", and "," between groups of
// three whole digits as the field shows them: "7,450.25") give the value
// scaled by 10^places, or nullopt when they do not fit the picture: a
// malformed number (a "," elsewhere: "3,66"), more decimals than the places,
// more whole digits than the picture shows, or a minus sign in a picture
// without "-".
std::optional<int64_t> parse_number_entry(std::string_view typed, const Picture& picture);

// True when `typed` is a number entry of the picture or the start of one
// whose last group of thousands is still short ("7,45" on the way to
// "7,450"). An entry field judges each keystroke by the text it would leave.
bool starts_number_entry(std::string_view typed, const Picture& picture);

// Typed entry in a pattern field: `digits` are the characters typed into the
// slots, in order; missing ones stay blank. Gives the held (shown) form, or
// nullopt for a non-digit or more characters than slots.
std::optional<std::string> fill_pattern(std::string_view digits, const Picture& picture);

}  // namespace platform
