// SETUPS fixtures for the settings tests: a SETUPS file in a temporary
// folder (the test's current directory), with or without record 1, closed
// until the code under test opens it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "frame/globals.h"
#include "frame/records.h"
#include "support/temp_folder.h"

namespace drav::test {

// A settings record as "gold stocks bonds zero 'oscreen' 'destination'".
inline std::string Describe(const SettingsRecord& r) {
  return std::to_string(r.GOLD) + " " + std::to_string(r.STOCKS) + " " + std::to_string(r.BONDS) +
         " " + std::to_string(r.ZERO) + " '" + r.OSCREEN.str() + "' '" + r.DESTINATION.str() + "'";
}

// A second connection's write lock on SETUPS.DAT, as another writer would
// hold it: while it lives, the driver's writes to SETUPS fail; reads work.
class SetupsWriteLock {
 public:
  SetupsWriteLock() {
    EXPECT_EQ(sqlite3_open_v2("SETUPS.DAT", &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~SetupsWriteLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  SetupsWriteLock(const SetupsWriteLock&) = delete;
  SetupsWriteLock& operator=(const SetupsWriteLock&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ClearKeyedRecordBuffers();
    ASSERT_EQ(Setups.create(), 0);
  }
  void TearDown() override {
    static_cast<void>(Setups.close());  // not open when the test never opened it
    ClearKeyedRecordBuffers();
  }

  // Adds record 1 holding these values; the buffer is cleared afterwards.
  void AddRecordOne(std::int16_t gold, std::int16_t stocks, std::int16_t bonds, std::int16_t zero,
                    const char* oscreen, const char* destination) {
    ASSERT_EQ(Setups.open(), 0);
    Setups.clear();
    Set.GOLD = gold;
    Set.STOCKS = stocks;
    Set.BONDS = bonds;
    Set.ZERO = zero;
    Set.OSCREEN.assign_cut(oscreen);
    Set.DESTINATION.assign_cut(destination);
    ASSERT_EQ(Setups.add(), 0);
    ASSERT_EQ(Setups.close(), 0);
    Setups.clear();
  }

  // Record 1 as stored, described (Set is left as it was); nullopt when
  // there is none.
  std::optional<std::string> Stored() {
    const SettingsRecord saved = Set;
    if (!Setups.is_open()) {
      EXPECT_EQ(Setups.open(), 0);
    }
    std::optional<std::string> stored;
    if (Setups.get_number(1) == 0) stored = Describe(Set);
    Set = saved;
    return stored;
  }

  drav_test::TempFolder folder_{true};
};

}  // namespace drav::test
