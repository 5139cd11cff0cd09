// What the charts share: the cell of a value on an axis, the marks, the
// value labels and the titles.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "charts/chart_axis.h"
#include "charts/chart_labels.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"

namespace drav {
namespace {

TEST(AxisCell, SignedDistancesPlaceValuesBeyondTheExtremesBeyondTheAxis) {
  // A time chart's rows: 60 points over 20 rows, the maximum on row 2.
  struct Case {
    platform::Real distance;
    std::optional<int> row;
  } cases[] = {
      {0, 2},   {30, 12},
      {60, 22}, {59, 21},  // (60 - i) div 3 + 2
      {-3, 1},  {-6, 0},
      {-9, -1},                         // above the maximum: rows 1, 0, -1
      {63, 23}, {1e30L, std::nullopt},  // below the minimum, and far off any screen
  };
  for (const Case& c : cases) EXPECT_EQ(AxisCell(c.distance, 60, 20, 2), c.row) << c.distance;
}

TEST(AxisCell, AFlatAxisPutsItsLevelOnTheMiddleCellWithoutAFault) {
  platform::clear_fp_faults();
  EXPECT_EQ(AxisCell(0, 0, 20, 2), 12);
  EXPECT_EQ(AxisCell(0, 0, 60, 10), 40);
  EXPECT_EQ(AxisCell(0.01L, 0, 20, 2), std::nullopt);
  EXPECT_EQ(AxisCell(-0.01L, 0, 60, 10), std::nullopt);
  EXPECT_FALSE(platform::read_fp_faults().any());
}

TEST(PlotMark, WritesOneCellAndNothingOffTheScreen) {
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  const platform::ScreenBuffer before = platform::screen_buffer();
  PlotMark(0, 5, '*');
  PlotMark(26, 1, '*');
  PlotMark(1, 81, '*');
  PlotMark(-3, 0, '*');
  PlotMark(std::nullopt, 5, '*');
  PlotMark(5, std::nullopt, '*');
  EXPECT_EQ(platform::screen_buffer(), before);
  PlotMark(25, 80, '+');
  platform::present_screen();
  EXPECT_EQ(screen.text_at(25, 79, 80), " +");
  EXPECT_EQ(screen.row_trimmed(24), "");
}

TEST(ChartLabelText, ShowsTheSignAndGivesUpDecimalsBeforeHashes) {
  struct Case {
    platform::Real value;
    int width;
    const char* shown;
  } cases[] = {
      {172, 7, " 172.00"},       {1234.56L, 7, "1234.56"},   {0, 7, "   0.00"},
      {-12.345L, 7, " -12.34"},  {-1234.56L, 7, "-1234.6"},  {12345.67L, 7, "12345.7"},
      {123456.7L, 7, " 123457"}, {-123456.7L, 7, "-123457"}, {99999.995L, 7, " 100000"},
      {12345678, 7, "#######"},  {-5.25L, 6, " -5.25"},      {1000.5L, 6, "1000.5"},
      {-999.99L, 6, " -1000"},   {-1234567, 6, "######"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartLabelText(c.value, c.width), c.shown) << static_cast<double>(c.value);
  }
}

TEST(AxisLabels, QuartersComeFromTheStoredMiddle) {
  AxisLabels labels;
  SetAxisLabels(labels, 112, 172);
  EXPECT_EQ(labels.minimum.scaled(), 11200);
  EXPECT_EQ(labels.maximum.scaled(), 17200);
  EXPECT_EQ(labels.middle.scaled(), 14200);
  EXPECT_EQ(labels.upper_quarter.scaled(), 15700);
  EXPECT_EQ(labels.lower_quarter.scaled(), 12700);

  // 0.025 is stored as 0.03 (halves up), so the lower quarter is 0.015: 0.02.
  SetAxisLabels(labels, 0, 0.05L);
  EXPECT_EQ(labels.middle.scaled(), 3);
  EXPECT_EQ(labels.upper_quarter.scaled(), 4);
  EXPECT_EQ(labels.lower_quarter.scaled(), 2);

  // A value no label can hold shows as hashes.
  StoreLabel(labels.maximum, 1e20L);
  EXPECT_EQ(ChartLabelText(labels.maximum.value(), 7), "#######");
}

TEST(CentredTitle, TheOddBlankGoesLeft) {
  EXPECT_EQ(CentredTitle("S&P 500", 50), std::string(22, ' ') + "S&P 500" + std::string(21, ' '));
  EXPECT_EQ(CentredTitle("  Gold Price ", 35).find("Gold"), 13u);
  EXPECT_EQ(CentredTitle("Inflation 3mo Prediction", 35).find("Inflation"), 6u);
}

}  // namespace
}  // namespace drav
