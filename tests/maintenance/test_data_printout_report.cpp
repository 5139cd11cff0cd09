/*
 * Prints twelve months straight through the report, without the selection window, and checks the
 * page line by line. The report is bound once to a single record, so each month is filled into
 * that record and then printed. Closing the report completes the page, and only then is the file
 * read back and split into lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maintenance/data_printout_report.h"
#include "monthly_fixture.h"
#include "platform/calendar.h"
#include "support/file_text.h"

namespace drav {
namespace {

// The printed lines (CR LF ends a line; a form feed ends a page).
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c == '\f') {
      // The form feed becomes an entry of its own, so the end of a page can be checked by index.
      // Text after the last line feed would be dropped.
      lines.push_back("<FF>");
    } else if (c != '\r') {
      line += c;
    }
  }
  return lines;
}

TEST(DataPrintoutReport, OnePageOfAYear) {
  drav_test::TempFolder folder(true);
  MonthlyRecord month{};
  const int32_t date = *platform::date_number(2027, 1, 1);
  const int32_t time = *platform::time_number(9, 5, 0);
  {
    platform::Report report(kDataPrintoutPageLength);
    BindDataPrintoutReport(report, month, date, time);
    ASSERT_TRUE(report.open("OUT.TXT"));
    for (int32_t n = 301; n <= 312; ++n) {
      // Must come before print, which takes the values the bound record holds at that moment.
      test::FillMonth(month, n);
      ASSERT_TRUE(report.print(kDataPrintoutDetail));
    }
    ASSERT_TRUE(report.close());
  }
  const std::vector<std::string> lines = Lines(drav_test::ReadAll("OUT.TXT"));
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[0], std::string(48, ' ') + "Report Printed 01/01/27 at 09:05");
  EXPECT_EQ(lines[1], std::string(28, ' ') + "Quantivaler Data Printout");
  EXPECT_EQ(lines[2], std::string(28, ' ') + std::string(25, '-'));
  EXPECT_EQ(lines[3],
            "   #  Date     S&P500  Prime  TBill  TBond S&PDiv S&PP/E    Gold    CPI  Unemp");
  // Month 301 in screen order: S&P 500, prime, T-bill, T-bond, dividend, P/E,
  // gold, CPI, unemployment.
  EXPECT_EQ(lines[4],
            " 301 1990 Jan  401.00   6.12   3.01   6.21   2.71  12.31  501.00 351.00   6.01");
  EXPECT_EQ(lines[15].substr(0, 13), " 312 1990 Dec");
  // The details fill entries 4 to 15; empty lines take the other 39 of the page's 51 detail
  // places.
  for (std::size_t i = 16; i < 55; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[55], "");
  EXPECT_EQ(lines[56], std::string(35, ' ') + "Page     1");
  EXPECT_EQ(lines[57], "<FF>");
}

}  // namespace
}  // namespace drav
