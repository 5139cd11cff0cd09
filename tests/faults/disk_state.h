// What a keyed file holds, read two ways: on disk past the program's driver
// (SQLite's integrity check, every record with its record number and the key
// columns stored beside it), and through the program's open KeyedFile (every
// record in file order). Used to prove that a failed or killed write left
// the file whole, and which state it left.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keyed_file.h"
#include "platform/record_declaration.h"

namespace drav_test {

struct StoredRecord {
  std::int64_t record = 0;  // record number
  std::vector<std::byte> bytes;

  friend bool operator==(const StoredRecord&, const StoredRecord&) = default;
};
using FileState = std::vector<StoredRecord>;  // in record-number order

// For failure messages: the record number and the record's bytes, printable
// ones as they are.
inline void PrintTo(const StoredRecord& r, std::ostream* os) {
  *os << "#" << r.record << " \"";
  for (std::byte b : r.bytes) {
    const auto c = static_cast<unsigned char>(b);
    if (c >= 0x20 && c < 0x7F) {
      *os << static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789abcdef";
      *os << "\\x" << kHex[c >> 4] << kHex[c & 15];
    }
  }
  *os << "\"";
}

// The records' bytes in file order, without their record numbers (as
// strings, which failure messages print readably).
inline std::vector<std::string> Contents(const FileState& state) {
  std::vector<std::string> contents;
  for (const StoredRecord& r : state) {
    contents.emplace_back(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  }
  return contents;
}

struct DiskState {
  std::string integrity;  // "ok" for a sound file, else SQLite's findings or the failure
  FileState records;
  bool keys_agree = true;  // every key column equals the field it indexes
};

// Reads `declaration`'s file (in the current directory), or the copy of it
// at `path`, through a connection of its own. A journal left by a killed
// writer is rolled back first, as any later open does.
inline DiskState ReadDisk(const platform::RecordDeclaration& declaration,
                          const std::string& path = "") {
  DiskState state;
  sqlite3* db = nullptr;
  const std::string& file = path.empty() ? declaration.file_name : path;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    state.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return state;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (!state.integrity.empty()) state.integrity += "; ";
      state.integrity += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
  }
  sqlite3_finalize(st);
  if (state.integrity.empty()) state.integrity = std::string("no check: ") + sqlite3_errmsg(db);

  std::string select = "SELECT rowid, data";
  for (platform::KeyIndex k = 0; k < declaration.keys.size(); ++k) {
    select += ", k" + std::to_string(k);
  }
  select += " FROM records ORDER BY rowid";
  if (sqlite3_prepare_v2(db, select.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    state.integrity += std::string("; no records: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return state;
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    StoredRecord r;
    r.record = sqlite3_column_int64(st, 0);
    const auto* data = static_cast<const std::byte*>(sqlite3_column_blob(st, 1));
    r.bytes.assign(data, data + sqlite3_column_bytes(st, 1));
    if (r.bytes.size() != declaration.record_size) {
      state.keys_agree = false;
      state.records.push_back(r);
      continue;
    }
    for (platform::KeyIndex k = 0; k < declaration.keys.size(); ++k) {
      const platform::KeyDeclaration& key = declaration.keys[k];
      const std::int64_t value = platform::integer_field_value(declaration, key.field, r.bytes);
      const int column = 2 + static_cast<int>(k);
      const bool stored = sqlite3_column_type(st, column) != SQLITE_NULL;
      if (key.optional && value == 0) {
        if (stored) state.keys_agree = false;
      } else if (!stored || sqlite3_column_int64(st, column) != value) {
        state.keys_agree = false;
      }
    }
    state.records.push_back(r);
  }
  if (rc != SQLITE_DONE) state.integrity += std::string("; read: ") + sqlite3_errmsg(db);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return state;
}

// Every record of the open `file` in file order, read through the driver
// (its buffer is left as it was). A failed read ends the list with a record
// of number -1.
inline FileState ReadThrough(platform::KeyedFile& file) {
  const std::vector<std::byte> saved(file.buffer().begin(), file.buffer().end());
  FileState state;
  if (file.set_file() == 0) {
    while (!file.eof()) {
      if (file.next() != 0) {
        state.push_back({-1, {}});
        break;
      }
      state.push_back({file.pointer_file(), {file.buffer().begin(), file.buffer().end()}});
    }
  } else {
    state.push_back({-1, {}});
  }
  std::memcpy(file.buffer().data(), saved.data(), saved.size());
  return state;
}

}  // namespace drav_test
