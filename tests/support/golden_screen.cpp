/*
 * Turns a screen buffer and a golden file into the same in-memory form, so that one comparison
 * serves both. The buffer is copied cell by cell and the file is parsed strictly; the two are then
 * compared row by row into a text that becomes the failure message. When an update is requested,
 * the buffer's form is written out as the new file and no comparison takes place. Writer and
 * parser share one letter table and one line layout, so a change to either has to be made on both
 * sides.
 */
#include "support/golden_screen.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_text.h"

namespace drav_test {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

// Letters of the colour rows, in the order the legend hands them out.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789#$%&*+-/:;<>?@^_~";

// Rows shown per kind when screens differ.
constexpr int kShownRows = 4;

// A cell's attribute byte, with kHotLetter added for a hot letter.
using Look = std::uint16_t;
// The bit lies just above the attribute byte, so 0x74 and a hot 0x74 (0x174) are different looks
// and get separate legend letters.
constexpr Look kHotLetter = 0x100;

using AttrRow = std::array<Look, kScreenColumns>;

// Rows and columns count from 0 here, while the screen buffer counts from 1. The cursor stays text
// and is compared as text.
struct Screen {
  std::array<std::u32string, kScreenRows> text;  // 80 cells a row
  std::array<AttrRow, kScreenRows> attrs;
  std::string cursor;  // "row,column" or "hidden"
};

// Looks in the order of their letters.
using Legend = std::vector<Look>;

std::optional<std::size_t> IndexOf(const Legend& legend, Look attr) {
  for (std::size_t i = 0; i < legend.size(); ++i) {
    if (legend[i] == attr) return i;
  }
  return std::nullopt;
}

// The letter of legend entry `index`; "?" past the last letter.
char LetterAt(std::size_t index) { return index < kLetters.size() ? kLetters[index] : '?'; }

// Adds the attributes of `screen` that `legend` lacks, in order of first use.
void ExtendLegend(Legend& legend, const Screen& screen) {
  // Row by row from the left, so the same screen gives the same letters on each run and a
  // rewritten file changes only where the screen did.
  for (const AttrRow& row : screen.attrs) {
    for (Look attr : row) {
      if (!IndexOf(legend, attr)) legend.push_back(attr);
    }
  }
}

// "74", or "74u" for a hot letter.
std::string LookText(Look look) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = {kDigits[(look >> 4) & 0x0F], kDigits[look & 0x0F]};
  if (look & kHotLetter) text += 'u';
  return text;
}

std::string Framed(std::string_view inside) { return "|" + std::string(inside) + "|"; }

std::string LetterRow(const Legend& legend, const AttrRow& row) {
  std::string letters;
  // A look missing from the legend gets the index past the last letter, which LetterAt prints as
  // "?".
  for (Look attr : row) letters += LetterAt(IndexOf(legend, attr).value_or(kLetters.size()));
  return letters;
}

// `from` only skips entries; letters still follow the position in the whole legend, so from = 3
// starts at "D=".
std::string LegendText(const Legend& legend, std::size_t from = 0) {
  std::string text;
  for (std::size_t i = from; i < legend.size(); ++i) {
    if (!text.empty()) text += ' ';
    text += std::string(1, LetterAt(i)) + "=" + LookText(legend[i]);
  }
  return text;
}

Screen FromBuffer(const platform::ScreenBuffer& buffer) {
  Screen screen;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      const platform::Cell cell = buffer.at(r, c);
      screen.text[r - 1].push_back(cell.ch);
      screen.attrs[r - 1][c - 1] =
          static_cast<Look>(cell.attr | (cell.hot_letter ? kHotLetter : 0));
    }
  }
  screen.cursor = buffer.cursor_visible() ? std::to_string(buffer.cursor_row()) + "," +
                                                std::to_string(buffer.cursor_column())
                                          : "hidden";
  return screen;
}

// Writes 52 lines: cursor, 25 text rows, legend, 25 colour rows. Parse expects exactly this order
// and count.
std::string FileText(const Screen& screen) {
  Legend legend;
  ExtendLegend(legend, screen);
  std::string text = "cursor: " + screen.cursor + "\n";
  for (const std::u32string& row : screen.text) text += Framed(platform::encode_utf8(row)) + "\n";
  text += "colours: " + LegendText(legend) + "\n";
  for (const AttrRow& row : screen.attrs) text += Framed(LetterRow(legend, row)) + "\n";
  return text;
}

// The part between the "|" marks of a row line, or nullopt.
std::optional<std::string_view> Inside(std::string_view line) {
  // Without the size test a lone "|" would pass as both marks. The result points into the caller's
  // line, which must outlive it.
  if (line.size() < 2 || line.front() != '|' || line.back() != '|') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

// Entries must use the letters in table order without gaps: "colours: A=1F B=74u" gives {0x1F,
// 0x174}, while a legend starting with B is refused.
std::optional<Legend> ParseLegend(std::string_view line) {
  constexpr std::string_view kPrefix = "colours:";
  if (line.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  Legend legend;
  std::istringstream entries{std::string(line.substr(kPrefix.size()))};
  for (std::string entry; entries >> entry;) {
    const std::size_t index = legend.size();
    const bool hot = entry.size() == 5 && entry[4] == 'u';
    if (index >= kLetters.size() || (entry.size() != 4 && !hot) || entry[0] != kLetters[index] ||
        entry[1] != '=') {
      return std::nullopt;
    }
    unsigned value = 0;
    // Checking `end` refuses a value such as "1G", where from_chars reads the 1, stops at the G
    // and reports no error.
    const auto [end, error] = std::from_chars(entry.data() + 2, entry.data() + 4, value, 16);
    if (error != std::errc{} || end != entry.data() + 4) return std::nullopt;
    legend.push_back(static_cast<Look>(value | (hot ? kHotLetter : 0)));
  }
  return legend;
}

// The screen a golden file holds; `error` says what is wrong when it holds none.
std::optional<Screen> Parse(const std::string& file_text, std::string& error) {
  const std::vector<std::string> lines = TextLines(file_text);
  constexpr std::size_t kLines = 2 + 2 * kScreenRows;
  if (lines.size() != kLines) {
    error = std::to_string(lines.size()) + " lines instead of " + std::to_string(kLines);
    return std::nullopt;
  }
  // Sets the message and returns nullopt in one step; indexes count from 0, the reported lines
  // from 1.
  const auto bad = [&error](std::size_t index, const char* what) {
    error = "line " + std::to_string(index + 1) + ": " + what;
    return std::nullopt;
  };
  Screen screen;
  constexpr std::string_view kCursor = "cursor: ";
  if (lines[0].rfind(kCursor, 0) != 0) return bad(0, "no cursor line");
  screen.cursor = lines[0].substr(kCursor.size());
  for (int r = 0; r < kScreenRows; ++r) {
    const std::size_t index = 1 + r;
    const auto inside = Inside(lines[index]);
    if (!inside) return bad(index, "a text row is framed by \"|\"");
    // The cells are counted after decoding, because one character can take several bytes in UTF-8.
    // Colour letters are single bytes, so their rows are measured undecoded below.
    screen.text[r] = platform::decode_text(*inside);
    if (screen.text[r].size() != kScreenColumns) return bad(index, "a text row has 80 cells");
  }
  const std::size_t legend_index = 1 + kScreenRows;
  const std::optional<Legend> legend = ParseLegend(lines[legend_index]);
  if (!legend) return bad(legend_index, "the legend reads \"colours: A=1F B=70 ...\"");
  for (int r = 0; r < kScreenRows; ++r) {
    const std::size_t index = legend_index + 1 + r;
    const auto inside = Inside(lines[index]);
    if (!inside || inside->size() != kScreenColumns) {
      return bad(index, "a colour row has 80 letters between \"|\" marks");
    }
    for (int c = 0; c < kScreenColumns; ++c) {
      const std::size_t letter = kLetters.find((*inside)[c]);
      // A letter may be in the table and still be unknown to this file: with a two-entry legend, C
      // has index 2 and is refused.
      if (letter == std::string_view::npos || letter >= legend->size()) {
        return bad(index, "a colour letter is not in the legend");
      }
      screen.attrs[r][c] = (*legend)[letter];
    }
  }
  return screen;
}

// "^" under each cell where the rows differ.
template <class Row>
std::string Marks(const Row& expected, const Row& actual) {
  // Serves text and colour rows alike. It compares the looks themselves and not their letters;
  // "ABCD" against "ABXD" gives two blanks and one "^", the trailing blank being dropped.
  std::string marks;
  for (std::size_t c = 0; c < expected.size() && c < actual.size(); ++c) {
    marks += expected[c] == actual[c] ? ' ' : '^';
  }
  while (!marks.empty() && marks.back() == ' ') marks.pop_back();
  return marks;
}

// The differences of `actual` from `expected`; empty when they are the same.
std::string Differences(const Screen& expected, const Screen& actual) {
  std::ostringstream out;
  if (expected.cursor != actual.cursor) {
    out << "cursor: expected " << expected.cursor << ", actual " << actual.cursor << "\n";
  }
  int text_rows = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    if (expected.text[r] == actual.text[r]) continue;
    // Rows past the fourth are still counted, so with seven differing rows four are printed and
    // the closing line says 7.
    if (++text_rows > kShownRows) continue;
    out << "text row " << r + 1 << ":\n"
        << "  expected " << Framed(platform::encode_utf8(expected.text[r])) << "\n"
        << "  actual   " << Framed(platform::encode_utf8(actual.text[r])) << "\n"
        << "            " << Marks(expected.text[r], actual.text[r]) << "\n";
  }
  // The actual screen's colours in the expected file's letters, new ones after.
  Legend legend;
  // The expected screen goes first so that its colours take the first letters; entries from
  // expected_colours on occur only on the actual screen.
  ExtendLegend(legend, expected);
  const std::size_t expected_colours = legend.size();
  ExtendLegend(legend, actual);
  int colour_rows = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    if (expected.attrs[r] == actual.attrs[r]) continue;
    if (++colour_rows > kShownRows) continue;
    out << "colour row " << r + 1 << ":\n"
        << "  expected " << Framed(LetterRow(legend, expected.attrs[r])) << "\n"
        << "  actual   " << Framed(LetterRow(legend, actual.attrs[r])) << "\n"
        << "            " << Marks(expected.attrs[r], actual.attrs[r]) << "\n";
  }
  if (colour_rows > 0) {
    out << "colours: " << LegendText(legend);
    if (legend.size() > expected_colours) {
      out << " (new on the actual screen: " << LegendText(legend, expected_colours) << ")";
    }
    out << "\n";
  }
  // A difference in the cursor alone gives just its own line, without these totals.
  if (text_rows + colour_rows > 0) {
    out << text_rows << " text rows and " << colour_rows << " colour rows differ\n";
  }
  return out.str();
}

// Only the exact value "1" asks for writing; unset, empty or any other value compares.
bool UpdateRequested() {
  const char* update = std::getenv("DRAV_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

}  // namespace

testing::AssertionResult MatchesGoldenScreen(const platform::ScreenBuffer& screen,
                                             std::string_view name) {
  const std::filesystem::path folder(DRAV_GOLDEN_DIR);
  return MatchesGoldenFile(screen, folder / (std::string(name) + ".txt"));
}

testing::AssertionResult MatchesGoldenFile(const platform::ScreenBuffer& screen,
                                           const std::filesystem::path& path) {
  const Screen actual = FromBuffer(screen);
  Legend colours;
  ExtendLegend(colours, actual);
  // Checked before writing as well, since looks past the 79 letters would all be written as "?"
  // and could not be read back.
  if (colours.size() > kLetters.size()) {
    return testing::AssertionFailure() << "the screen uses more colours than there are letters";
  }
  if (UpdateRequested()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << FileText(actual);
    // The flush pushes buffered text out, so a failed open or write shows up here before success
    // is reported. The folder must already exist, as the stream does not create it.
    if (!out.flush()) return testing::AssertionFailure() << "cannot write " << path.string();
    return testing::AssertionSuccess() << "wrote " << path.string();
  }
  // ReadAll returns an empty text for an absent file, which Parse would report as "0 lines instead
  // of 52"; this test gives the clearer message.
  if (!std::filesystem::exists(path)) {
    return testing::AssertionFailure()
           << "no golden file " << path.string() << " (DRAV_UPDATE_GOLDEN=1 writes it)";
  }
  std::string error;
  const std::optional<Screen> expected = Parse(ReadAll(path.string()), error);
  if (!expected) {
    return testing::AssertionFailure() << "golden file " << path.string() << ", " << error;
  }
  const std::string differences = Differences(*expected, actual);
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the screen differs from " << path.string() << " (DRAV_UPDATE_GOLDEN=1 rewrites it):\n"
         << differences;
}

}  // namespace drav_test
