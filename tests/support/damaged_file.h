// Damage done to a closed keyed file on disk, as a failing disk or a stray
// writer would do it: SQL behind the driver's back, whole pages overwritten,
// bytes changed inside a record. Also used by the end-to-end tests' tool.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/file_text.h"

namespace drav_test {

// Runs `statements` on the database at `path` (created when missing);
// false when they fail.
inline bool RunSql(const std::string& path, const std::string& statements) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// The integers of the first column of `query` on the database at `path`.
inline std::vector<std::int64_t> SqlIntegers(const std::string& path, const std::string& query) {
  std::vector<std::int64_t> values;
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) values.push_back(sqlite3_column_int64(st, 0));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return values;
}

// The leaf pages of table or index `name`, in page order.
inline std::vector<std::int64_t> LeafPages(const std::string& path, const std::string& name) {
  return SqlIntegers(path, "SELECT pageno FROM dbstat WHERE name = '" + name +
                               "' AND pagetype = 'leaf' ORDER BY pageno");
}

// Overwrites page `page` (1 = the first) whole with a fixed pattern that no
// page of the database format starts with.
inline bool ScramblePage(const std::string& path, std::int64_t page) {
  const std::vector<std::int64_t> size = SqlIntegers(path, "PRAGMA page_size");
  if (size.empty()) return false;
  std::string bytes(static_cast<std::size_t>(size[0]), '\0');
  std::uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  bytes[0] = '\xFF';
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp((page - 1) * size[0]);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// Overwrites `bytes` at `offset` of record `record_number`'s data and
// nothing else: the key columns beside it and the indexes stay as they were.
inline bool OverwriteRecordBytes(const std::string& path, std::int64_t record_number,
                                 std::size_t offset, const std::vector<unsigned char>& bytes) {
  sqlite3* db = nullptr;
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT data FROM records WHERE rowid = ?1", -1, &read, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v2(db, "UPDATE records SET data = ?1 WHERE rowid = ?2", -1, &write,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_int64(read, 1, record_number);
    if (sqlite3_step(read) == SQLITE_ROW) {
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(read, 0));
      std::vector<unsigned char> record(data, data + sqlite3_column_bytes(read, 0));
      if (offset + bytes.size() <= record.size()) {
        std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
        sqlite3_bind_blob(write, 1, record.data(), static_cast<int>(record.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(write, 2, record_number);
        ok = sqlite3_step(write) == SQLITE_DONE;
      }
    }
  }
  sqlite3_finalize(read);
  sqlite3_finalize(write);
  sqlite3_close(db);
  return ok;
}

// Every file in `folder` with its bytes: what a failed open must leave as it
// found it.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadAll(entry.path().string());
  return files;
}

}  // namespace drav_test
