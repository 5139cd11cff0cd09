// The export's value texts and the heading line.
#include <gtest/gtest.h>

#include <string>

#include "maintenance/export_line.h"

namespace drav {
namespace {

TEST(ExportLine, ValuesArePlainTextFittedIntoSevenColumnsByRounding) {
  struct Case {
    std::int64_t hundredths;
    const char* text;
  } cases[] = {
      {46645, "466.45"},
      {600, "6"},
      {14430, "144.3"},
      {0, "0"},
      {1050, "10.5"},
      {999999, "9999.99"},
      // Eight characters are rounded to fit, halves up, never cut.
      {1234567, "12345.7"},
      {1234565, "12345.7"},
      {1234564, "12345.6"},
      {1234500, "12345"},
      {9999999, "100000"},
      // With a sign: "-12345.7" is still eight.
      {-12345, "-123.45"},
      {-1234567, "-12346"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportValueText(c.hundredths, 2, kExportValueWidth), c.text) << c.hundredths;
  }
}

TEST(ExportLine, HeadingFillsTheElevenFieldsInExportOrder) {
  ExportRecord line{};
  FillExportHeading(line);
  const std::string text(reinterpret_cast<const char*>(&line), sizeof line);
  EXPECT_EQ(text, "Year Mon SP500  Prime  Tbill  Tbond  SPdiv  SP P/E GOLD   CPI    Unemp  ");
}

}  // namespace
}  // namespace drav
