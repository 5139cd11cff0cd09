// The operations that write DRAVDATA, as a user runs them (the program's
// own windows, keys from a script): "Add New Data" and "Edit Data" (the
// monthly list, and its form for a new month or for the newest month), and
// a rebase of the S&P 500 by 2. They work on any DRAVDATA of at least four
// months: where a value is to change, the scripts type 0, which takes the
// previous value (X - 1's market value, X - 3's CPI and unemployment).
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "frame/leftover_month.h"
#include "frame/records.h"
#include "keyed_file_walk.h"
#include "maintenance/change_base_index.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/monthly_data_list.h"
#include "platform/keys.h"
#include "storage_walk.h"

namespace drav_test {

// A month after the newest, with X - 2's CPI and unemployment; Esc then
// leaves the list.
inline KeyedFileOperation AddMonthFromList() {
  std::vector<platform::KeyCode> script;
  for (int entry = 0; entry < 9; ++entry) TypeEntry(script, "0");
  script.push_back(platform::alt_key('O'));
  script.push_back(platform::kEscKey);
  return {script,
          [] {
            platform::push_key(platform::kInsKey);  // as the menu item does
            drav::BrowseMonthlyData();
          },
          [](std::span<const std::byte> bytes) {
            drav::MonthlyRecord month{};
            std::memcpy(&month, bytes.data(), std::min(bytes.size(), sizeof month));
            return drav::IsLeftoverMonth(month);
          },
          true};
}

// The newest month (the list's top row) with its S&P 500, and X - 2's CPI:
// X and X - 2 written together; Esc then leaves the list.
inline KeyedFileOperation ChangeNewestMonthFromList() {
  std::vector<platform::KeyCode> script = {platform::kEnterKey};
  for (const char* entry : {"0", "", "", "", "", "", "", "0", ""}) TypeEntry(script, entry);
  script.push_back(platform::alt_key('O'));
  script.push_back(platform::kEscKey);
  return {script, [] { drav::BrowseMonthlyData(); }, nullptr, false};
}

// OLD 100, NEW 200, Change Index; Enter acknowledges the closing message.
inline KeyedFileOperation DoubleSp500ByRebase() {
  std::vector<platform::KeyCode> script;
  TypeEntry(script, "100");
  for (char c : std::string("200")) script.push_back(static_cast<platform::KeyCode>(c));
  script.push_back(platform::alt_key('C'));
  return {script,
          [] {
            drav::BaselineChoice.assign_cut("S");
            drav::ChangeBaseIndex();
          },
          nullptr, false};
}

}  // namespace drav_test
