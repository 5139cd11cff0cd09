// Program texts to screen cells: UTF-8, code page 437, control bytes.
#include <gtest/gtest.h>

#include "platform/screen_cells.h"

namespace platform {
namespace {

TEST(ScreenCells, TextsDecodeAsUtf8OrCodePage437) {
  EXPECT_EQ(decode_text("█▀▄"), U"█▀▄");
  EXPECT_EQ(decode_text("\xdb\xdf\xdc"), U"█▀▄");         // the same as record bytes
  EXPECT_EQ(decode_text("caf\xc3\xa9 \x82"), U"café é");  // valid UTF-8, then CP437 82h
  EXPECT_EQ(decode_text("a\tb\r\n\x7f"), U"a b   ");      // control bytes are blanks
  EXPECT_EQ(decode_text("\xe2\x96"), U"Γû");              // a cut sequence falls back per byte
  EXPECT_EQ(text_width("S && P █"), 8u);
  EXPECT_EQ(encode_utf8(decode_text("╔═╗ ok")), "╔═╗ ok");
}

TEST(ScreenCells, BufferClipsAtTheScreenEdges) {
  ScreenBuffer b;
  EXPECT_EQ(b.write(1, 78, "abcdef", 0x1F), 6);
  EXPECT_EQ(b.row_text(1).substr(77), "abc");
  b.put(0, 1, Cell{U'x', 0x07});
  b.put(26, 1, Cell{U'x', 0x07});
  EXPECT_EQ(b.at(0, 1), Cell{});
  EXPECT_EQ(b.row_attrs(1)[79], 0x1F);
}

TEST(ScreenCells, AsciiLookAlikes) {
  const std::pair<char32_t, char> cases[] = {
      {U'A', 'A'}, {U'─', '-'}, {U'║', '|'}, {U'┌', '+'}, {U'╬', '+'}, {U'█', '#'},
      {U'▒', '%'}, {U'▀', '"'}, {U'▄', '_'}, {U'•', '*'}, {U'é', '?'},
  };
  for (auto [c, expected] : cases) EXPECT_EQ(ascii_look_alike(c), expected) << static_cast<int>(c);
}

}  // namespace
}  // namespace platform
