// KeyedFile: BUILD, the rebuild of a file into a fresh database.
#include "platform/keyed_file.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/keyed_file_storage.h"

namespace platform {
namespace ks = keyed_storage;

// Needs the file to itself: one that is already open must be in exclusive mode, and a closed one
// is locked, opened for the rebuild and closed again afterwards.
int KeyedFile::build() {
  bool was_open = db_ != nullptr;
  if (was_open && mode_ != kModeExclusive) return fail(file_error::kExclusiveAccessRequired);
  if (!was_open) {
    if (!declaration_fault(declaration_).empty() || buffer_.size() != declaration_.record_size)
      return fail(file_error::kInvalidRecordDeclaration);
    int fd = ks::lock_file(declaration_.file_name);
    if (fd < 0) {
      if (errno == EWOULDBLOCK) return fail(file_error::kExclusiveAccessRequired);
      set_os_file_error(errno, declaration_.file_name);
      return error_code();
    }
    if (int code = open_locked(fd, kModeExclusive, false); code != 0) return code;
  }
  if (in_transaction_) {
    // The flag is cleared first, so it is down even when ROLLBACK fails and build() returns early.
    in_transaction_ = false;
    // A rebuild over changes that could not be undone would keep them.
    if (int code = exec("ROLLBACK"); code != 0) return code;
  }
  int code = rebuild();
  // rebuild() closes the old database before it attaches the new one, so db_ is tested again here.
  if (!was_open && db_ != nullptr) close_database();
  return code != 0 ? code : succeed();
}

// Writes every record into a fresh database with the keys recomputed from
// the record bytes, then puts it in the file's place and reattaches to it.
int KeyedFile::rebuild() {
  const std::string& path = declaration_.file_name;
  // create_database() opens with SQLITE_OPEN_EXCLUSIVE and fails on an existing path, so a
  // leftover temporary file is removed first.
  std::string temp = ks::temporary_name(path);
  ::unlink(temp.c_str());
  sqlite3* fresh = nullptr;
  int rc = ks::create_database(temp, declaration_, &fresh);
  int code = 0;
  if (rc != SQLITE_OK) {
    // SQLite can fail without a system error number; EIO then takes its place.
    set_os_file_error(
        fresh != nullptr && sqlite3_system_errno(fresh) != 0 ? sqlite3_system_errno(fresh) : EIO,
        path);
    code = error_code();
  }

  // With two keys the statement becomes INSERT INTO records(rowid, data, k0, k1) VALUES(?1, ?2,
  // ?3, ?4); bind_keys() fills from ?3 on.
  std::string insert = "INSERT INTO records(rowid, data";
  std::string values = ") VALUES(?1, ?2";
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    insert += ", " + ks::key_column(k);
    values += ", ?" + std::to_string(k + 3);
  }
  sqlite3_stmt* put_row = nullptr;
  if (code == 0 && sqlite3_prepare_v2(fresh, (insert + values + ")").c_str(), -1, &put_row,
                                      nullptr) != SQLITE_OK)
    code = fail(file_error::kOsErrorBase + 31);

  sqlite3_stmt* note_gap = nullptr;
  if (code == 0 && sqlite3_prepare_v2(fresh, "INSERT INTO freed(number) VALUES(?1)", -1, &note_gap,
                                      nullptr) != SQLITE_OK)
    code = fail(file_error::kOsErrorBase + 31);
  std::int64_t last = 0;  // highest record number copied so far
  // Notes the unused numbers between the last copied record and `number` as free for reuse: with
  // last = 3 and number = 7 it notes 4, 5 and 6. It does nothing unless the file reclaims numbers.
  auto note_gaps_below = [&](std::int64_t number) {
    if (!declaration_.reclaim) return;
    for (std::int64_t gap = last + 1; gap < number && code == 0; ++gap) {
      sqlite3_bind_int64(note_gap, 1, gap);
      int step = sqlite3_step(note_gap);
      sqlite3_reset(note_gap);
      if (step != SQLITE_DONE) code = fail_sqlite(step);
    }
  };

  // The loop loads each record into buffer_ because the keys are computed from there; the caller's
  // contents are put back after it, on failure too.
  std::vector<std::byte> saved(buffer_.begin(), buffer_.end());
  sqlite3_stmt* rows = code == 0 ? statement(record_scan_sql()) : nullptr;
  if (code == 0 && rows == nullptr) code = fail(file_error::kInvalidDataFile);
  while (code == 0) {
    rc = sqlite3_step(rows);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      code = fail_sqlite(rc);
      break;
    }
    std::int64_t number = sqlite3_column_int64(rows, 0);
    // This check has to precede the memcpy, which copies record_size bytes without looking at the
    // blob's length.
    if (!row_is_sound(rows)) {
      code = fail_record(file_error::kInvalidDataFile, number);
      break;
    }
    std::memcpy(buffer_.data(), sqlite3_column_blob(rows, 1), declaration_.record_size);
    // Must run before `last` moves on, or the gap would be empty.
    note_gaps_below(number);
    last = number;
    sqlite3_bind_int64(put_row, 1, number);
    sqlite3_bind_blob(put_row, 2, buffer_.data(), int(declaration_.record_size), SQLITE_TRANSIENT);
    bind_keys(put_row, 3);
    rc = sqlite3_step(put_row);
    sqlite3_reset(put_row);
    // A duplicate value in a unique key fails here and ends the copy, with the old file still in
    // place.
    if (rc != SQLITE_DONE) code = fail_sqlite(rc);
  }
  if (rows != nullptr) sqlite3_reset(rows);
  std::memcpy(buffer_.data(), saved.data(), saved.size());
  // sqlite3_close() refuses a connection that has unfinalized statements, so both are finalized
  // before it; a null statement is harmless.
  sqlite3_finalize(put_row);

  // Keep the highest record number ever used (the old file's counter, or the
  // highest record when the counter is lost).
  std::int64_t high = last;
  if (code == 0) {
    sqlite3_stmt* seq = statement("SELECT seq FROM sqlite_sequence WHERE name = 'records'");
    if (seq != nullptr && sqlite3_step(seq) == SQLITE_ROW)
      high = std::max<std::int64_t>(high, sqlite3_column_int64(seq, 0));
    if (seq != nullptr) sqlite3_reset(seq);
    // Covers numbers freed at the top end: with last = 9 and an old counter of 12, it notes 10, 11
    // and 12.
    note_gaps_below(high + 1);
  }
  sqlite3_finalize(note_gap);
  if (code == 0) {
    // The copied rows have already set a counter, so it is deleted and written anew. COMMIT ends
    // the transaction that create_database() began.
    std::string set_seq =
        "DELETE FROM sqlite_sequence WHERE name = 'records'; "
        "INSERT INTO sqlite_sequence(name, seq) VALUES('records', " +
        std::to_string(high) + "); COMMIT";
    rc = sqlite3_exec(fresh, set_seq.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      set_os_file_error(sqlite3_system_errno(fresh) != 0 ? sqlite3_system_errno(fresh) : EIO, path);
      code = error_code();
    }
  }
  sqlite3_close(fresh);

  int new_fd = -1;
  if (code == 0) {
    // The new file is locked before the rename. The lock belongs to the open file, not its name,
    // so the path does not show an unlocked file in between.
    new_fd = ks::lock_file(temp);
    if (new_fd < 0) {
      set_os_file_error(errno, path);
      code = error_code();
    }
  }
  if (code == 0) {
    if (int e = ks::replace_file(temp, path); e != 0) {
      set_os_file_error(e, path);
      code = error_code();
    }
  }
  if (code != 0) {
    ks::unlock_file(new_fd);
    ::unlink(temp.c_str());
    return code;
  }
  // The old database stays open until the replacement has succeeded, so any earlier failure leaves
  // it attached.
  close_database();
  return attach(new_fd, kModeExclusive);
}

}  // namespace platform
