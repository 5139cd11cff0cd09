// KeyedFile: writing and reading single records.
#include "platform/keyed_file.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

#include "platform/keyed_file_storage.h"

namespace platform {
namespace ks = keyed_storage;

// Deletes the records, the freed numbers and the counter as one unit, so numbering starts again at
// 1. Inside a transaction it joins that one, since SQLite does not nest BEGIN.
int KeyedFile::empty() {
  if (!require_open()) return error_code();
  // The order matters: deleting records fires the trigger that notes their numbers in freed, so
  // freed has to be cleared after records.
  int code = exec(in_transaction_ ? "DELETE FROM records; DELETE FROM freed; "
                                    "DELETE FROM sqlite_sequence WHERE name = 'records'"
                                  : "BEGIN IMMEDIATE; DELETE FROM records; DELETE FROM freed; "
                                    "DELETE FROM sqlite_sequence WHERE name = 'records'; COMMIT");
  if (code != 0) {
    // Calls sqlite3_exec() directly and drops its result, so the caller gets the code of the
    // failed batch. In an open transaction the rollback is left to whoever ends it.
    if (!in_transaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
  }
  current_ = 0;
  start_file_order();
  return succeed();
}

// Stores buffer_ as a new record and makes it current. With reclaim the lowest freed number is
// used first: after deleting 2 and 5, the next two records get 2 and 5, and the insert trigger
// takes each off the freed list.
int KeyedFile::add() {
  if (!require_open()) return error_code();
  std::int64_t number = 0;  // 0: one above the highest ever used
  if (declaration_.reclaim) {
    sqlite3_stmt* freed = statement("SELECT min(number) FROM freed");
    if (freed == nullptr) return fail(file_error::kInvalidDataFile);
    // min() yields one row even for an empty table, so anything but SQLITE_ROW is an error.
    int rc = sqlite3_step(freed);
    if (rc != SQLITE_ROW) {
      sqlite3_reset(freed);
      return fail_sqlite(rc);
    }
    number = sqlite3_column_int64(freed, 0);  // NULL reads as 0
    sqlite3_reset(freed);
  }
  std::string sql = "INSERT INTO records(rowid, data";
  std::string values = ") VALUES(?1, ?2";
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    sql += ", " + ks::key_column(k);
    values += ", ?" + std::to_string(k + 3);
  }
  sqlite3_stmt* st = statement(sql + values + ")");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  // A null rowid makes AUTOINCREMENT choose the number.
  if (number > 0) sqlite3_bind_int64(st, 1, number);
  else sqlite3_bind_null(st, 1);
  // SQLITE_STATIC makes SQLite read buffer_ in place, so the buffer must not change before the
  // step.
  sqlite3_bind_blob(st, 2, buffer_.data(), int(declaration_.record_size), SQLITE_STATIC);
  bind_keys(st, 3);
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return fail_sqlite(rc);
  current_ = sqlite3_last_insert_rowid(db_);
  return succeed();
}

// Rewrites the current record from buffer_ and recomputes its key columns in the same UPDATE, so
// data and keys cannot drift apart. The record stays current.
int KeyedFile::put() {
  if (!require_open()) return error_code();
  if (current_ == 0) return fail(file_error::kRecordNotAvailable);
  std::string sql = "UPDATE records SET data = ?2";
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k)
    sql += ", " + ks::key_column(k) + " = ?" + std::to_string(k + 3);
  sqlite3_stmt* st = statement(sql + " WHERE rowid = ?1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, current_);
  sqlite3_bind_blob(st, 2, buffer_.data(), int(declaration_.record_size), SQLITE_STATIC);
  bind_keys(st, 3);
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return fail_sqlite(rc);
  // The UPDATE succeeds even when it matches no row; a count of 0 means the current record no
  // longer exists.
  if (sqlite3_changes(db_) == 0) return fail(file_error::kRecordNotAvailable);
  return succeed();
}

int KeyedFile::delete_record() {
  if (!require_open()) return error_code();
  if (current_ == 0) return fail(file_error::kRecordNotAvailable);
  sqlite3_stmt* st = statement("DELETE FROM records WHERE rowid = ?1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, current_);
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return fail_sqlite(rc);
  // sqlite3_changes() leaves out rows written by triggers, so the note in freed does not count as
  // a deletion.
  bool gone = sqlite3_changes(db_) > 0;
  current_ = 0;
  return gone ? succeed() : fail(file_error::kRecordNotAvailable);
}

// Looks up the key value now in buffer_. Among duplicates the lowest record number wins, and a
// buffer without a value for the key finds nothing.
int KeyedFile::get_key(KeyIndex key) {
  if (!require_open()) return error_code();
  auto value = buffer_key(key);
  if (!value) {
    current_ = 0;
    return fail(file_error::kRecordNotFound);
  }
  std::string column = ks::key_column(key);
  sqlite3_stmt* st = statement("SELECT rowid, data FROM records WHERE " + column +
                               " = ?1 ORDER BY " + column + ", rowid LIMIT 1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, *value);
  return read_found(st);
}

int KeyedFile::get_number(std::int32_t record_number) {
  if (!require_open()) return error_code();
  // Cleared before the lookup, so a failed read leaves no current record.
  current_ = 0;
  if (record_number <= 0) return fail(file_error::kRecordNotFound);
  sqlite3_stmt* st = statement("SELECT rowid, data FROM records WHERE rowid = ?1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, record_number);
  return read_found(st);
}

int KeyedFile::read_found(sqlite3_stmt* st) {
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(st);
    current_ = 0;
    return rc == SQLITE_DONE ? fail(file_error::kRecordNotFound) : fail_sqlite(rc);
  }
  // A direct read must not move the sequential position: the bounds are saved around
  // read_current() and put back, so next() goes on from where it was.
  Bound after = after_, before = before_;
  int code = read_current(st, -1);
  after_ = after;
  before_ = before;
  return code;
}

}  // namespace platform
