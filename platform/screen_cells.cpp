/*
 * Stores the screen as a flat array of cells and turns program bytes into characters and back.
 * Byte text passes through decode_text, which tries UTF-8 at each high byte and falls back to code
 * page 437, and then reaches the grid through put, which drops positions off the screen.
 * text_width and text_prefix_bytes count characters by the same rules, so measuring, cutting and
 * drawing agree. row_text goes the other way, through at and encode_utf8.
 */
#include "platform/screen_cells.h"

namespace platform {

namespace {

// Code page 437, bytes 80h to FFh.
constexpr char32_t kHighHalf[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

// Continuation bytes have the form 10xxxxxx, 80h to BFh.
bool is_continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length and value of a valid UTF-8 sequence of at least two bytes at `p`,
// or 0 when the bytes there are not one.
std::size_t utf8_sequence(std::string_view text, std::size_t p, char32_t* out) {
  // p must lie inside the text; `out` is written only on success.
  const auto b0 = static_cast<uint8_t>(text[p]);
  std::size_t n;
  char32_t value;
  // C0h and C1h could only start overlong forms, so the two-byte leads begin at C2h.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    value = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    value = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes would be read.
  if (p + n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<uint8_t>(text[p + i]);
    if (!is_continuation(b)) return 0;
    // Each continuation byte adds six bits: E2h 96h 88h goes from 2h to 96h to 2588h, the full
    // block.
    value = (value << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not valid.
  if ((n == 3 && value < 0x800) || (n == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  *out = value;
  return n;
}

}  // namespace

// The new cells carry no hot letter mark, so old marks go too; the text cursor stays as it was.
void ScreenBuffer::clear(uint8_t attr) { cells_.fill(Cell{U' ', attr}); }

Cell ScreenBuffer::at(int row, int column) const {
  if (!on_screen(row, column)) return Cell{};
  // Cells lie row by row: (1, 1) is index 0 and (25, 80) is 24 * 80 + 79 = 1999, the last one.
  return cells_[(row - 1) * kScreenColumns + (column - 1)];
}

void ScreenBuffer::put(int row, int column, Cell cell) {
  if (!on_screen(row, column)) return;
  cells_[(row - 1) * kScreenColumns + (column - 1)] = cell;
}

int ScreenBuffer::write(int row, int column, std::u32string_view text, uint8_t attr) {
  int c = column;
  // c runs on past the edge and put drops what falls outside. The cell is built anew, so a hot
  // letter mark there is lost.
  for (char32_t ch : text) put(row, c++, Cell{ch, attr});
  // Dropped characters count too: five characters from column 78 return 5, though only three are
  // stored.
  return static_cast<int>(text.size());
}

int ScreenBuffer::write(int row, int column, std::string_view text, uint8_t attr) {
  // The decoded string lives until the end of this statement, long enough for the view the other
  // overload takes.
  return write(row, column, decode_text(text), attr);
}

void ScreenBuffer::frame(int top, int left, int rows, int columns, uint8_t attr, FrameLines lines,
                         bool fill) {
  const bool dbl = lines == FrameLines::kDouble;
  const char32_t horizontal = dbl ? U'═' : U'─';
  const char32_t vertical = dbl ? U'║' : U'│';
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const bool edge_row = r == 0 || r == rows - 1;
      const bool edge_col = c == 0 || c == columns - 1;
      char32_t ch = U' ';
      // Corners are tested first, because a corner also lies in an edge row and an edge column. A
      // frame of one row gets the top corners only.
      if (edge_row && edge_col) {
        if (r == 0) ch = c == 0 ? (dbl ? U'╔' : U'┌') : (dbl ? U'╗' : U'┐');
        else ch = c == 0 ? (dbl ? U'╚' : U'└') : (dbl ? U'╝' : U'┘');
      } else if (edge_row) {
        ch = horizontal;
      } else if (edge_col) {
        ch = vertical;
      } else if (!fill) {
        // Without fill the inside keeps the cells it had, attributes included.
        continue;
      }
      put(top + r, left + c, Cell{ch, attr});
    }
  }
}

std::string ScreenBuffer::row_text(int row) const {
  std::u32string line;
  // A row off the screen reads as 80 blanks, since at gives a default cell there.
  for (int c = 1; c <= kScreenColumns; ++c) line.push_back(at(row, c).ch);
  return encode_utf8(line);
}

std::array<uint8_t, kScreenColumns> ScreenBuffer::row_attrs(int row) const {
  std::array<uint8_t, kScreenColumns> attrs{};
  for (int c = 1; c <= kScreenColumns; ++c) attrs[c - 1] = at(row, c).attr;
  return attrs;
}

char32_t cp437_to_unicode(uint8_t byte) {
  // The table starts at 80h: DBh gives index 91, the full block.
  if (byte >= 0x80) return kHighHalf[byte - 0x80];
  if (byte < 0x20 || byte == 0x7F) return U' ';
  return byte;
}

std::u32string decode_text(std::string_view text) {
  std::u32string out;
  // No byte yields more than one character, so this is always enough.
  out.reserve(text.size());
  for (std::size_t p = 0; p < text.size();) {
    const auto b = static_cast<uint8_t>(text[p]);
    char32_t value;
    if (b >= 0x80) {
      if (std::size_t n = utf8_sequence(text, p, &value)) {
        // A valid sequence can still encode a control character: C2h 85h is U+0085 and becomes a
        // blank.
        out.push_back(value < 0x20 || (value >= 0x7F && value < 0xA0) ? U' ' : value);
        p += n;
        continue;
      }
    }
    // Only one byte is used up here, so a valid sequence right after a stray byte is still found.
    out.push_back(cp437_to_unicode(b));
    ++p;
  }
  return out;
}

char ascii_look_alike(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  switch (c) {
    case U'─':
    case U'═': return '-';
    case U'│':
    case U'║':
    case U'▌':
    case U'▐': return '|';
    case U'█':
    case U'▓':
    case U'■': return '#';
    case U'▒': return '%';
    case U'░': return ':';
    case U'▀': return '"';
    case U'▄': return '_';
    case U'•':
    case U'∙': return '*';
    case U'·': return '.';
    default: break;
  }
  if (c >= 0x2500 && c <= 0x257F) return '+';  // the other box-drawing characters
  return '?';
}

std::size_t text_width(std::string_view text) { return decode_text(text).size(); }

std::size_t text_prefix_bytes(std::string_view text, std::size_t cells) {
  std::size_t p = 0;
  for (std::size_t taken = 0; taken < cells && p < text.size(); ++taken) {
    char32_t ignored;
    // This must step as decode_text does: C3h A9h is one cell of two bytes, while E9h at the end
    // of the text is one cell of one byte.
    const std::size_t n =
        static_cast<uint8_t>(text[p]) >= 0x80 ? utf8_sequence(text, p, &ignored) : 0;
    p += n == 0 ? 1 : n;
  }
  return p;
}

std::string encode_utf8(std::u32string_view text) {
  std::string out;
  // Only a lower bound: characters from 80h up take two to four bytes, and the string grows as
  // needed.
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // The lead byte holds the top four bits and each following byte six more: 2588h gives E2h
      // 96h 88h.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
