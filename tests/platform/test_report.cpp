/*
 * Prints small reports through the platform report class into files in a temporary folder, then
 * compares those files line by line or byte for byte. Structures are added first, then the device
 * is opened, lines are printed and the report is closed. Field callbacks read live variables, so
 * the text printed depends on their values at the moment of the print call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/report.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace {

using drav_test::ReadAll;
using platform::Report;
using platform::ReportStructure;
using Role = ReportStructure::Role;

// N separators give N + 1 parts, so "a\fb\f" splits into "a", "b" and an empty last part. The
// separator must not be empty, or the search would never advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0, at;
  while ((at = text.find(separator, start)) != std::string::npos) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A report shaped like the listings: `header` lines with "HEAD" and the
// page number, a detail of `detail` lines, a footer of `footer` lines whose
// last is the form feed and whose first shows the page number.
struct Listing {
  // Declared before report and so destroyed after it: a report left open still prints its footer
  // while it is being destroyed.
  int counter = 0;
  Report report;
  Listing(int page_length, int header, int detail, int footer) : report(page_length, 80) {
    ReportStructure h(Role::kHeader, header);
    h.text(1, 1, "HEAD");
    report.add(std::move(h));
    ReportStructure d(Role::kDetail, detail);
    // The callback holds this, not a value, so the listing must stay in place while its report
    // prints.
    d.field(1, 1, 4, [this] { return std::to_string(counter); });
    report.add(std::move(d));
    ReportStructure f(Role::kFooter, footer);
    f.text(1, 36, "Page").field(1, 41, 2, [this] { return std::to_string(report.page()); });
    f.form_feed(footer);
    report.add(std::move(f));
  }
};

TEST(Report, PagesBreakWhereTheNextDetailNoLongerFits) {
  struct Case {
    int page_length, header, detail, footer, details_per_page;
  } cases[] = {
      {58, 4, 1, 3, 51},                     // the data printout
      {59, 4, 1, 3, 52}, {59, 2, 3, 2, 18},  // the sayings list: 2 + 18 * 3 + 2 = 58 lines
      {58, 2, 3, 2, 18}, {58, 6, 1, 2, 50},  // the trading history
  };
  for (const Case& c : cases) {
    drav_test::TempFolder folder(true);
    Listing listing(c.page_length, c.header, c.detail, c.footer);
    ASSERT_TRUE(listing.report.open("OUT.TXT"));
    // Two full pages and one detail more, which forces a third page: 51 per page gives 103
    // details.
    int total = c.details_per_page * 2 + 1;
    // The loop variable is the value the detail prints. print(2) picks the detail because it was
    // added second, after the header.
    for (listing.counter = 1; listing.counter <= total; ++listing.counter)
      ASSERT_TRUE(listing.report.print(2));
    EXPECT_EQ(listing.report.page(), 3);
    ASSERT_TRUE(listing.report.close());

    std::vector<std::string> pages = split(ReadAll("OUT.TXT"), "\f");
    ASSERT_EQ(pages.size(), 4u)
        << c.page_length;  // three pages, then nothing after the last form feed
    EXPECT_EQ(pages[3], "");
    for (int p = 0; p < 3; ++p) {
      std::vector<std::string> lines = split(pages[p], "\r\n");
      // The form feed takes the place of the last line's CR LF, so 57 line ends split into 58
      // parts, the last one empty.
      ASSERT_EQ(static_cast<int>(lines.size()), c.page_length) << "page " << p + 1;
      EXPECT_EQ(lines[0], "HEAD");
      int first = p * c.details_per_page + 1;
      EXPECT_EQ(lines[c.header], std::to_string(first));
      // For 59, 2, 3, 2 the 18th detail starts at index 2 + 17 * 3 = 53. The third page holds a
      // single detail, directly under the header.
      int last_detail_line = c.header + (p < 2 ? c.details_per_page - 1 : 0) * c.detail;
      EXPECT_EQ(lines[last_detail_line],
                std::to_string(p < 2 ? first + c.details_per_page - 1 : total));
      // The footer is fixed to the bottom of the page, also on the third page where blank lines
      // fill the gap.
      EXPECT_EQ(lines[c.page_length - c.footer],
                std::string(35, ' ') + "Page " + std::to_string(p + 1));
    }
  }
}

TEST(Report, FieldsAreBoundAndFittedToTheirWidthAndLinesToThePage) {
  drav_test::TempFolder folder(true);
  std::string name = "short";
  Report report(10, 20);
  ReportStructure d(Role::kDetail, 2);
  // Columns 7 to 10 hold the name, so "short" loses its last letter and "ab" gains two blanks
  // before the bar in column 11.
  d.text(1, 1, "Name:").field(1, 7, 4, [&] { return name; }).text(1, 11, "|");
  // Columns 15 to 20 leave room for six characters: "cut at".
  d.text(2, 15, "cut at twenty");
  report.add(std::move(d));
  ASSERT_TRUE(report.open("OUT.TXT"));
  ASSERT_TRUE(report.print(1));
  name = "ab";
  ASSERT_TRUE(report.print(1));
  ASSERT_TRUE(report.close());
  EXPECT_EQ(ReadAll("OUT.TXT"),
            "Name: shor|\r\n              cut at\r\n"
            "Name: ab  |\r\n              cut at\r\n"
            "\r\n\r\n\r\n\r\n\r\n\r\n");  // no footer: the page is filled out with blank lines
}

TEST(Report, ReportsAppendToTheirDeviceAndAnEmptyReportWritesNothing) {
  drav_test::TempFolder folder(true);
  { std::ofstream("DATAFILE.TXT", std::ios::binary) << "before\r\n"; }
  for (const char* word : {"first", "second"}) {
    Report report(3, 80);
    ReportStructure d(Role::kDetail, 1);
    d.text(1, 1, word);
    report.add(std::move(d));
    ReportStructure f(Role::kFooter, 1);
    f.form_feed(1);
    report.add(std::move(f));
    ASSERT_TRUE(report.open("DATAFILE.TXT"));
    ASSERT_TRUE(report.print(1));
    ASSERT_TRUE(report.close());
  }
  {
    // With no structure printed, close has no page to complete and adds not even a form feed.
    Report empty(3, 80);
    ASSERT_TRUE(empty.open("DATAFILE.TXT"));
    ASSERT_TRUE(empty.close());
  }
  EXPECT_EQ(ReadAll("DATAFILE.TXT"), "before\r\nfirst\r\n\r\n\fsecond\r\n\r\n\f");
}

TEST(Report, DestructionCompletesTheLastPageAndFailuresAreReported) {
  drav_test::TempFolder folder(true);
  {
    Listing listing(58, 1, 1, 2);
    ASSERT_TRUE(listing.report.open("OUT.TXT"));
    listing.counter = 7;
    ASSERT_TRUE(listing.report.print(2));
    // One header line and one detail line are out; the other 56 lines follow only when the report
    // is destroyed.
    EXPECT_EQ(listing.report.line(), 2);
  }  // left without close, as after Esc
  std::vector<std::string> lines = split(ReadAll("OUT.TXT"), "\r\n");
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[1], "7");
  EXPECT_EQ(lines[56], std::string(35, ' ') + "Page 1");
  EXPECT_EQ(lines[57], "\f");

  Report report;
  EXPECT_FALSE(report.print(1));
  EXPECT_FALSE(report.open("no/such/dir"));
  EXPECT_FALSE(report.error().empty());
  EXPECT_FALSE(report.is_open());
}

}  // namespace
