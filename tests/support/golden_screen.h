// Golden screens: the whole 80x25 screen compared with a checked-in file,
// tests/golden/<name>.txt. Run a test with DRAV_UPDATE_GOLDEN=1 in the
// environment to write the files from what the screen shows instead.
//
//   screen.then([&] { EXPECT_TRUE(drav_test::MatchesGoldenScreen(screen.frame(), "notice")); });
//
// A file holds the cursor line ("cursor: 5,24" or "cursor: hidden"), the 25
// text rows of 80 cells each between "|" marks (trailing blanks kept), a
// legend that gives each attribute byte of the screen a letter in the order
// the cells first use it ("colours: A=1F B=1E C=70 D=74u", "u" after the
// byte for hot letters, which the terminal underlines), and the 25 rows of
// those letters, also between "|" marks. On a difference the failure shows
// the first differing rows, expected and actual.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "platform/screen_cells.h"

namespace drav_test {

// Compares `screen` with tests/golden/<name>.txt.
testing::AssertionResult MatchesGoldenScreen(const platform::ScreenBuffer& screen,
                                             std::string_view name);

// Compares `screen` with the golden file at `path` (or writes it).
testing::AssertionResult MatchesGoldenFile(const platform::ScreenBuffer& screen,
                                           const std::filesystem::path& path);

}  // namespace drav_test
