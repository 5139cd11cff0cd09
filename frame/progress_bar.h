// The progress bar of the long operations (rebase, export, graph
// preparation): 50 cells, shown in ProgressBar (frame/globals.h).
#pragma once

#include <string>
#include <string_view>

namespace drav {

inline constexpr int kProgressCells = 50;

// The cells the bars are drawn with.
inline constexpr std::string_view kProgressFullBlock = "█";
inline constexpr std::string_view kProgressDarkShade = "▓";
inline constexpr std::string_view kProgressLightShade = "░";

// The number of filled cells for `count` of `total`: INT(count / total x 50)
// in real arithmetic, the division first, so 3 of 15 fills 9 cells and 72 of
// 80 fills 44. 0 for a total below 1; never more than 50 nor below 0.
int ProgressFilledCells(long count, long total);

// `filled` cells of `fill` followed by `rest` up to 50 cells.
std::string ProgressBarText(int filled, std::string_view fill, std::string_view rest = " ");

}  // namespace drav
