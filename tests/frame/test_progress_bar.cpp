// The progress bar's cells under the program's round-toward-zero arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "frame/globals.h"
#include "frame/progress_bar.h"
#include "platform/screen_cells.h"
#include "platform/window.h"

namespace drav {
namespace {

// Pins how a count and a total become 0 to 50 filled cells, and how that many cells are drawn and
// padded to the full bar. Counts above the total fill the bar, while negative counts and totals of
// zero or less leave it empty.
TEST(ProgressBar, FilledCellsDivideFirstAndTruncate) {
  struct Case {
    long count, total;
    int cells;
  } cases[] = {
      {3, 15, 9},    // 3 / 15 x 50 is just below 10
      {72, 80, 44},  // 0.9 x 50 is just below 45
      {1, 2, 25},   {15, 15, 50}, {20, 15, 50}, {0, 15, 0}, {-4, 15, 0}, {5, 0, 0}, {5, -3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressFilledCells(c.count, c.total), c.cells) << c.count << " of " << c.total;
}

TEST(ProgressBar, TextFillsFiftyCells) {
  EXPECT_EQ(ProgressBarText(2, "█", "░"), "██" + platform::repeat_text("░", 48));
  EXPECT_EQ(ProgressBarText(3, "#"), "###" + std::string(47, ' '));
  EXPECT_EQ(ProgressBarText(70, "#"), std::string(50, '#'));
  EXPECT_EQ(ProgressBarText(-1, "#"), std::string(50, ' '));
}

TEST(ProgressBar, BlockCellsShowAsFiftyCells) {
  // A block character takes several bytes in the text, so the bar is decoded first and its 50
  // cells are counted as characters, not bytes.
  for (std::string_view cell : {kProgressFullBlock, kProgressDarkShade}) {
    const std::string bar = ProgressBarText(49, cell, ".");
    const std::u32string shown = platform::decode_text(bar);
    EXPECT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.substr(0, 49), std::u32string(49, cell == kProgressFullBlock ? U'█' : U'▓'));
    EXPECT_EQ(shown.back(), U'.');
  }
}

}  // namespace
}  // namespace drav
