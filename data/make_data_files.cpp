// Build tool: writes the shipped data files DRAVDATA.DAT, SAYINGS.DAT and
// SETUPS.DAT into a folder, from the monthly-indicator table and the sayings
// text.
//
//   make_data_files <monthly-indicators.csv> <sayings.txt> <output folder>
//
// DRAVDATA gets one record per month in month order (NUMBER 1 = January
// 1965). A value the table leaves empty takes the previous month's value;
// CPI and UNEMP of the two newest months are 0 (they are entered two months
// late). SAYINGS gets the sayings numbered from 1; SETUPS gets record 1 with
// the asset form's defaults, the opening notice on and destination "FILE".
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/records.h"
#include "platform/decimal.h"
#include "platform/real_mode.h"

namespace {

using drav::MonthlyRecord;

// This order is shared by the header, the cells after year and month, and the indices in
// write_monthly_data; a change to one needs the others changed too.
constexpr int kValues = 9;  // sp500 prime tbill tbond cpi unemp spdiv sppe gold
constexpr std::string_view kHeader = "year,month,sp500,prime,tbill,tbond,cpi,unemp,spdiv,sppe,gold";

struct Month {
  std::int32_t number;
  std::array<std::int64_t, kValues> scaled;  // value times 100
};

// Ends the process with status 1, so the code after a failed test can rely on the test having
// passed.
[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "make_data_files: %s\n", message.c_str());
  std::exit(1);
}

// The cells are views into the caller's line and are valid only until that line changes. Quotes
// have no special meaning. "a,,b" gives three cells with the middle one empty, and a trailing
// comma gives a last empty cell.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> cells;
  for (std::size_t start = 0;;) {
    std::size_t comma = line.find(',', start);
    // With no further comma, npos as the length takes the rest of the line.
    cells.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}

std::vector<Month> read_months(const char* path) {
  std::ifstream in(path);
  if (!in) die(std::string("cannot read ") + path);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kHeader) die("unexpected header in " + std::string(path));
  std::vector<Month> months;
  for (int row = 2; std::getline(in, line); ++row) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::string where = std::string(path) + " line " + std::to_string(row);
    std::vector<std::string_view> cells = split(line);
    if (cells.size() != 2 + kValues) die(where + ": expected 11 columns");
    auto year = platform::parse_decimal(cells[0], 0);
    auto month = platform::parse_decimal(cells[1], 0);
    if (!year || !month || *month < 1 || *month > 12) die(where + ": bad year or month");
    Month m{drav::MonthNumber(std::int32_t(*year), int(*month)), {}};
    // The first row must be month 1 and each later row one more than the row before, which also
    // rules out duplicates and rows out of order.
    std::int32_t expected = months.empty() ? 1 : months.back().number + 1;
    if (m.number != expected) die(where + ": months must run on from January 1965 without a gap");
    for (int i = 0; i < kValues; ++i) {
      std::string_view cell = cells[2 + i];
      if (cell.empty()) {
        if (months.empty()) die(where + ": the first month has an empty value");
        // The previous month has already been filled, so a value carries through a run of gaps:
        // 10.50 followed by two empty cells is stored as 1050 three times.
        m.scaled[i] = months.back().scaled[i];
        continue;
      }
      auto v = platform::parse_decimal(cell, 2);
      if (!v) die(where + ": bad value '" + std::string(cell) + "'");
      m.scaled[i] = *v;
    }
    months.push_back(m);
  }
  if (months.size() < 2) die("too few months");
  return months;
}

// A template because the fields differ in their number of digits. Any status but kOk stops the
// tool, so a value that does not fit is reported with its month.
template <int P>
void store(platform::Decimal<P, 2>& field, std::int64_t scaled, std::int32_t number) {
  if (field.store_scaled(scaled) != platform::StoreStatus::kOk)
    die("a value of month " + std::to_string(number) + " does not fit its field");
}

std::vector<std::array<std::string, 3>> read_sayings(const char* path) {
  std::ifstream in(path);
  if (!in) die(std::string("cannot read ") + path);
  std::vector<std::array<std::string, 3>> sayings;
  std::vector<std::string> block;
  // Turns the collected lines into one saying. It runs at every blank line and at the end of the
  // text, so an empty block, as after two blank lines in a row, must add nothing.
  auto finish = [&](int row) {
    if (block.empty()) return;
    if (block.size() > 3)
      die(std::string(path) + " line " + std::to_string(row) + ": more than three lines");
    // Starts as three empty strings, so a saying of one line leaves the other two empty.
    std::array<std::string, 3> lines;
    for (std::size_t i = 0; i < block.size(); ++i) lines[i] = block[i];
    sayings.push_back(lines);
    block.clear();
  };
  std::string line;
  int row = 0;
  while (std::getline(in, line)) {
    ++row;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Tested before the blank-line rule, so a "#" line inside a saying is dropped without ending
    // it.
    if (!line.empty() && line[0] == '#') continue;
    if (line.find_first_not_of(' ') == std::string::npos) {
      finish(row);
      continue;
    }
    if (line.size() > 62)
      die(std::string(path) + " line " + std::to_string(row) + ": longer than 62 characters");
    block.push_back(line);
  }
  // The last saying may end with the file instead of a blank line.
  finish(row);
  return sayings;
}

// Creates a keyed file anew and opens it (also for DRAVDATA, which the
// program itself may never create).
void create_and_open(platform::KeyedFile& file) {
  if (file.create() != 0 || file.open() != 0)
    die("cannot write " + file.declaration().file_name + ": " + platform::error_text());
}

void check(int code, const platform::KeyedFile& file) {
  if (code != 0)
    die("cannot write " + file.declaration().file_name + ": " + platform::error_text());
}

void write_monthly_data(const std::vector<Month>& months) {
  platform::RecordDeclaration declaration = drav::DravDataDeclaration;
  // Set on a copy, so the shared declaration keeps its own setting.
  declaration.create = true;
  MonthlyRecord r{};
  platform::KeyedFile file(declaration, r);
  create_and_open(file);
  // All months are added in one transaction and committed once after the loop.
  check(file.begin_transaction(), file);
  for (std::size_t i = 0; i < months.size(); ++i) {
    const Month& m = months[i];
    file.clear();
    r.NUMBER = m.number;
    // The negated number sorts the other way: month 3 gets -3, below the -2 of month 2, so
    // ascending order runs from the newest month back.
    r.RNUMBER = -m.number;
    r.YEAR = drav::MonthYear(m.number);
    r.MON.assign_cut(drav::MonthName(m.number));
    // With 600 months, i = 598 and i = 599 are lagged, since 598 + 2 reaches 600.
    const bool lagged = i + 2 >= months.size();  // the two newest months
    store(r.S_P500, m.scaled[0], m.number);
    store(r.PRIME, m.scaled[1], m.number);
    store(r.TBILL, m.scaled[2], m.number);
    store(r.TBOND, m.scaled[3], m.number);
    store(r.CPI, lagged ? 0 : m.scaled[4], m.number);
    store(r.UNEMP, lagged ? 0 : m.scaled[5], m.number);
    store(r.SPDIVM, m.scaled[6], m.number);
    store(r.SPPEM, m.scaled[7], m.number);
    store(r.GOLD, m.scaled[8], m.number);
    check(file.add(), file);
  }
  check(file.commit(), file);
  check(file.close(), file);
}

void write_sayings(const std::vector<std::array<std::string, 3>>& sayings) {
  drav::SayingRecord r{};
  platform::KeyedFile file(drav::SayingsDeclaration, r);
  create_and_open(file);
  check(file.begin_transaction(), file);
  for (std::size_t i = 0; i < sayings.size(); ++i) {
    file.clear();
    r.NUMBER = std::int16_t(i + 1);
    r.LINE1.assign_cut(sayings[i][0]);
    r.LINE2.assign_cut(sayings[i][1]);
    r.LINE3.assign_cut(sayings[i][2]);
    check(file.add(), file);
  }
  check(file.commit(), file);
  check(file.close(), file);
}

void write_settings() {
  drav::SettingsRecord r{};
  platform::KeyedFile file(drav::SetupsDeclaration, r);
  create_and_open(file);
  file.clear();
  r.GOLD = 10;
  r.STOCKS = 100;
  r.BONDS = 100;
  r.ZERO = 50;
  r.OSCREEN.assign_cut("Y");
  r.DESTINATION.assign_cut("FILE");
  check(file.add(), file);
  check(file.close(), file);
}

}  // namespace

int main(int argc, char** argv) {
  platform::set_arithmetic_mode();
  if (argc != 4)
    die("usage: make_data_files <monthly-indicators.csv> <sayings.txt> <output folder>");
  // Both inputs are read and checked in full before any file is created, so bad input leaves the
  // output folder as it was.
  std::vector<Month> months = read_months(argv[1]);
  std::vector<std::array<std::string, 3>> sayings = read_sayings(argv[2]);
  if (sayings.size() < 40) die("fewer than 40 sayings");
  // Entered only after the inputs are read, because relative input paths count from the starting
  // folder, while the data files are created by name in the current one.
  if (::chdir(argv[3]) != 0) die(std::string("cannot enter ") + argv[3]);
  write_monthly_data(months);
  write_sayings(sayings);
  write_settings();
  return 0;
}
