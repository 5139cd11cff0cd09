/*
 * Checks the text row built from a monthly record, and that it fits the window that lists it. The
 * first test compares a whole row as text. The second shows one row through a memory queue and
 * compares the columns of the box characters in the frame, the headings and the row.
 */
#include <gtest/gtest.h>

#include "maintenance/monthly_data_windows.h"
#include "maintenance/monthly_row_line.h"
#include "monthly_fixture.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"

namespace drav {
namespace {

TEST(MonthlyRowLine, ValuesInScreenOrder) {
  MonthlyRecord month{};
  test::FillMonth(month, 312);
  std::string row = MonthlyRowLine(month);
  ASSERT_EQ(row.size(), kMonthlyRowWidth);
  for (char& c : row) {
    if (c == kRowSeparator) c = '|';
  }
  // Dividend %, P/E and gold come before CPI and unemployment.
  EXPECT_EQ(row,
            " 312|1990|Dec| 412.00|  6.06|  3.12|  6.32|  2.82| 12.42| 512.00|362.00|  6.12  ");
}

// The separators of the heading rules stand where the rows have theirs, and
// each heading stands over its column.
TEST(MonthlyRowLine, ColumnsLineUpWithTheListHeadings) {
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  platform::MemoryQueue rows(kMonthlyRowWidth);
  platform::Window window(MonthlyDataListWindow(rows));
  MonthlyRecord month{};
  test::FillMonth(month, 1);
  ASSERT_EQ(rows.append(MonthlyRowLine(month)), 0);
  window.open();
  window.display();
  platform::present_screen();

  // Gives the screen columns, counted from 1, where the glyph stands in one screen row.
  const auto column_of = [&](int screen_row, char32_t glyph) {
    std::vector<int> columns;
    for (int c = 1; c <= 80; ++c) {
      if (screen.frame().at(screen_row, c).ch == glyph) columns.push_back(c);
    }
    return columns;
  };
  const std::vector<int> separators = column_of(4, U'│');
  // Row text starts in column 1, so a separator at offset 4 of the string shows in column 5. A
  // changed field width moves every later number here, and the heading and rules must move with
  // it.
  ASSERT_EQ(separators, (std::vector<int>{5, 10, 14, 22, 29, 36, 43, 50, 57, 65, 72}));
  EXPECT_EQ(column_of(1, U'┬'), separators);
  EXPECT_EQ(column_of(3, U'┼'), separators);
  EXPECT_EQ(column_of(21, U'┴'), separators);
  EXPECT_EQ(column_of(2, U'│'), separators);
  EXPECT_EQ(screen.row_trimmed(2),
            " #  │Year│Mon│S&P 500│Prime │TBill │TBond │S&PDiv│S&PP/E│  Gold │  CPI │ Unemp");
  EXPECT_EQ(screen.text_at(4, 1, 13), "   1│1965│Jan");
}

}  // namespace
}  // namespace drav
