// The golden-screen helper of the tests: the file it writes, what it reads
// back and how it reports a difference.
#include "support/golden_screen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/screen_cells.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace {

using drav_test::MatchesGoldenFile;
using platform::ScreenBuffer;

// Gives each test its own folder, golden path and small known screen, and keeps the update
// variable of the environment from deciding the outcome. Write() makes the golden file, Failure()
// compares against it and returns the message.
class GoldenScreen : public testing::Test {
 protected:
  GoldenScreen() {
    // The text is copied because the pointer from getenv may not survive the change to the
    // environment. An empty optional means the variable was not set, which the destructor restores
    // as unset.
    if (const char* update = ::getenv("DRAV_UPDATE_GOLDEN")) saved_update_ = update;
    ::unsetenv("DRAV_UPDATE_GOLDEN");
    // Four colours are used, and the last write reaches the bottom right cell, so the edges of the
    // 25 by 80 screen are covered.
    screen_.clear(0x1F);
    screen_.write(1, 1, "█▀▀█ a | b", 0x1E);
    screen_.write(3, 10, "Ok", 0x70);
    screen_.write(25, 80, "z", 0x07);
  }
  ~GoldenScreen() override {
    if (saved_update_) {
      ::setenv("DRAV_UPDATE_GOLDEN", saved_update_->c_str(), 1);
    } else {
      ::unsetenv("DRAV_UPDATE_GOLDEN");
    }
  }

  // Writes the golden file of `screen` as DRAV_UPDATE_GOLDEN=1 does.
  void Write(const ScreenBuffer& screen) {
    ::setenv("DRAV_UPDATE_GOLDEN", "1", 1);
    // EXPECT_TRUE does not return on failure, so the variable is still removed and later
    // comparisons do not rewrite the file.
    EXPECT_TRUE(MatchesGoldenFile(screen, path_));
    ::unsetenv("DRAV_UPDATE_GOLDEN");
  }
  std::string Failure(const ScreenBuffer& screen) {
    const testing::AssertionResult result = MatchesGoldenFile(screen, path_);
    EXPECT_FALSE(result);
    return result.message();
  }

  drav_test::TempFolder folder_;
  // Uses folder_, which therefore has to be declared before it.
  std::filesystem::path path_ = folder_.path() / "screen.txt";
  ScreenBuffer screen_;
  std::optional<std::string> saved_update_;
};

TEST_F(GoldenScreen, FileFramesEveryRowAndNamesEachColourOnce) {
  screen_.set_cursor(3, 11, true);
  Write(screen_);
  const std::vector<std::string> lines = drav_test::TextLines(drav_test::ReadAll(path_.string()));
  // One cursor line, 25 text rows, one colour line and 25 colour rows. Text row r is lines[r] and
  // colour row r is lines[26 + r], so row 3 is found at 3 and 29.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "cursor: 3,11");
  // Width is counted in cells, not bytes: the block characters take several bytes each, yet 10
  // cells and 70 blanks make 80.
  EXPECT_EQ(lines[1], "|█▀▀█ a | b" + std::string(70, ' ') + "|");
  EXPECT_EQ(lines[25], "|" + std::string(79, ' ') + "z|");
  // Letters are given in order of first appearance, reading from the top left, so 1E is A although
  // the screen was cleared to 1F first.
  EXPECT_EQ(lines[26], "colours: A=1E B=1F C=70 D=07");
  EXPECT_EQ(lines[27], "|" + std::string(10, 'A') + std::string(70, 'B') + "|");
  EXPECT_EQ(lines[29], "|" + std::string(9, 'B') + "CC" + std::string(69, 'B') + "|");
  EXPECT_EQ(lines[51], "|" + std::string(79, 'B') + "D|");
  EXPECT_TRUE(MatchesGoldenFile(screen_, path_));
}

TEST_F(GoldenScreen, DifferencesShowTheRowsTheCursorAndNewColours) {
  Write(screen_);
  ScreenBuffer changed = screen_;
  changed.write(3, 10, "OK", 0x70);
  // Writes a blank over a blank, so only the colour of row 5 changes and its text row is not
  // reported.
  changed.write(5, 2, " ", 0x4F);
  changed.set_cursor(2, 3, true);
  const std::string message = Failure(changed);
  EXPECT_NE(message.find("cursor: expected hidden, actual 2,3\n"), std::string::npos) << message;
  // The caret marks the first differing cell: "Ok" and "OK" part at column 11, after the
  // 12-character prefix and 10 cells.
  EXPECT_NE(message.find("text row 3:\n"
                         "  expected |" +
                         std::string(9, ' ') + "Ok" + std::string(69, ' ') +
                         "|\n"
                         "  actual   |" +
                         std::string(9, ' ') + "OK" + std::string(69, ' ') +
                         "|\n"
                         "            " +
                         std::string(10, ' ') + "^\n"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("colour row 5:\n"
                         "  expected |" +
                         std::string(80, 'B') +
                         "|\n"
                         "  actual   |BE" +
                         std::string(78, 'B') +
                         "|\n"
                         "             ^\n"),
            std::string::npos)
      << message;
  // Colours known to the golden file keep their letters and a new one takes the next, so both rows
  // can be read with one legend.
  EXPECT_NE(message.find("colours: A=1E B=1F C=70 D=07 E=4F (new on the actual screen: E=4F)"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("1 text rows and 1 colour rows differ"), std::string::npos) << message;
}

TEST_F(GoldenScreen, OnlyTheFirstDifferingRowsAreShownButAllAreCounted) {
  Write(screen_);
  ScreenBuffer changed = screen_;
  // Six rows change, of which 10 to 13 are shown. The colour equals the cleared one, so no colour
  // row differs.
  for (int row = 10; row <= 15; ++row) changed.write(row, 1, "x", 0x1F);
  const std::string message = Failure(changed);
  EXPECT_NE(message.find("text row 13:"), std::string::npos) << message;
  EXPECT_EQ(message.find("text row 14:"), std::string::npos) << message;
  EXPECT_NE(message.find("6 text rows and 0 colour rows differ"), std::string::npos) << message;
}

TEST_F(GoldenScreen, MissingOrDamagedFilesFailWithTheReason) {
  EXPECT_NE(Failure(screen_).find("no golden file"), std::string::npos);

  Write(screen_);
  std::string text = drav_test::ReadAll(path_.string());
  // An editor that strips trailing blanks cannot harm a row unnoticed: the
  // row ends at its "|" mark.
  const std::size_t row_end = text.find("|\n", text.find('\n') + 1);
  text.erase(row_end - 1, 1);
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // Failure() reads it.
  std::ofstream(path_, std::ios::binary) << text;
  EXPECT_NE(Failure(screen_).find("line 2: a text row has 80 cells"), std::string::npos);
}

}  // namespace
