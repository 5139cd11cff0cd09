// The 80x25 text screen as a grid of cells, and the conversion of program
// texts into cells.
//
// A cell holds one character as a Unicode code point and one attribute byte
// as a PC colour text screen has it: low nibble the foreground colour (0-15),
// bits 4-6 the background colour (0-7), bit 7 blink. 07h is light grey on
// black, 1Fh white on blue, 4Fh white on red. A cell may also be marked as a
// hot letter (the letter that presses a button or chooses a menu item),
// which a terminal shows underlined (or bold), with colours or without.
//
// Texts handed to the screen are byte strings. They are read as UTF-8 where
// the bytes form valid UTF-8 (so "█" written in the source shows as a full
// block), and any other byte as a character of the PC code page 437 (so a
// record byte DBh also shows as a full block). Control bytes (below 20h and
// 7Fh) show as blanks: nothing raw ever reaches the terminal.
//
// Rows and columns are 1-based everywhere in the screen interface, as the
// window layouts give them: row 1..25, column 1..80.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// Attribute byte of the runtime's own windows: light grey on black.
inline constexpr uint8_t kAttrNormal = 0x07;

struct Cell {
  char32_t ch = U' ';
  uint8_t attr = kAttrNormal;
  bool hot_letter = false;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// The whole screen plus the text cursor.
class ScreenBuffer {
 public:
  ScreenBuffer() { clear(kAttrNormal); }

  // Fills every cell with a blank in `attr`.
  void clear(uint8_t attr);

  // The cell at 1-based (row, column). Positions off the screen read as a
  // blank and are ignored when written.
  Cell at(int row, int column) const;
  void put(int row, int column, Cell cell);
  static bool on_screen(int row, int column) {
    return row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns;
  }

  // Writes the characters of `text` (see decode_text) from (row, column)
  // to the right; characters that fall off the screen are dropped.
  // Returns the number of cells the text covers.
  int write(int row, int column, std::string_view text, uint8_t attr);
  int write(int row, int column, std::u32string_view text, uint8_t attr);

  // A frame of box lines around the rectangle of `rows` x `columns` cells
  // at (top, left), single or double lines; with `fill` the inside is
  // blanked in `attr` too.
  enum class FrameLines { kSingle, kDouble };
  void frame(int top, int left, int rows, int columns, uint8_t attr, FrameLines lines, bool fill);

  // Text cursor; shown only when visible.
  void set_cursor(int row, int column, bool visible) {
    cursor_row_ = row;
    cursor_column_ = column;
    cursor_visible_ = visible;
  }
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }

  // Row `row` as UTF-8 text (80 characters, trailing blanks kept), and its
  // attributes as 80 bytes.
  std::string row_text(int row) const;
  std::array<uint8_t, kScreenColumns> row_attrs(int row) const;

  friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;

 private:
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = false;
};

// The Unicode character of a code-page-437 byte (80h-FFh give their glyphs,
// 20h-7Eh are ASCII, control bytes give a blank).
char32_t cp437_to_unicode(uint8_t byte);

// The characters of a program text: UTF-8 where valid, code page 437 for any
// other byte, control characters as blanks.
std::u32string decode_text(std::string_view text);

// The number of screen cells `text` covers (its characters after decode_text).
std::size_t text_width(std::string_view text);

// The bytes of the first `cells` characters of `text` as decode_text reads
// them (all of it when it has fewer), so a cut never splits a character.
std::size_t text_prefix_bytes(std::string_view text, std::size_t cells);

// An ASCII character that looks like `c`, for terminals without UTF-8:
// lines as "-", "|" and "+", blocks and shades as "#", "%", ":", half
// blocks as '"' and "_", bullets as "*"; ASCII itself unchanged; anything
// else "?".
char ascii_look_alike(char32_t c);

// The characters as UTF-8.
std::string encode_utf8(std::u32string_view text);

}  // namespace platform
