#include "platform/keyed_file.h"

#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/keyed_file_storage.h"

namespace platform {
namespace ks = keyed_storage;
namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

std::optional<std::int64_t> parse_integer(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

}  // namespace

KeyedFile::KeyedFile(const RecordDeclaration& declaration, std::span<std::byte> buffer)
    : declaration_(declaration), buffer_(buffer) {}

KeyedFile::~KeyedFile() { close_database(); }

// ---------------------------------------------------------------- plumbing

// Reads run in a read transaction that stays open from one read to the next
// (the file is ours to write alone, so it cannot go stale), which spares
// SQLite's lock and change check on every NEXT; a write ends it first.
void KeyedFile::begin_reading() {
  if (reading_ || in_transaction_ || db_ == nullptr) return;
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) reading_ = true;
}

void KeyedFile::end_reading() {
  if (!reading_) return;
  reading_ = false;
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

sqlite3_stmt* KeyedFile::statement(const std::string& sql) {
  if (sql.starts_with("SELECT") || sql.starts_with("PRAGMA"))
    begin_reading();
  else
    end_reading();
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return nullptr;
  }
  statements_.emplace(sql, st);
  return st;
}

int KeyedFile::exec(const char* sql) {
  end_reading();
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return rc == SQLITE_OK ? 0 : fail_sqlite(rc);
}

bool KeyedFile::require_open() {
  if (db_ != nullptr) return true;
  fail(file_error::kFileNotOpen);
  return false;
}

int KeyedFile::succeed() {
  set_file_error(0, declaration_.file_name);
  return 0;
}

int KeyedFile::fail(int code) {
  set_file_error(code, declaration_.file_name);
  return code;
}

int KeyedFile::fail_sqlite(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT: return fail(file_error::kDuplicateKey);
    case SQLITE_NOMEM: return fail(file_error::kInsufficientMemory);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR: return fail(file_error::kInvalidDataFile);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return fail(file_error::kOsErrorBase + 33);
    case SQLITE_FULL: return fail(file_error::kOsErrorBase + 39);
    case SQLITE_READONLY:
    case SQLITE_PERM: return fail(file_error::kAccessDenied);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: {
      int e = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
      if (e == 0) e = EIO;
      set_os_file_error(e, declaration_.file_name);
      return error_code();
    }
    default: return fail(file_error::kOsErrorBase + 31);
  }
}

std::optional<std::int64_t> KeyedFile::buffer_key(KeyIndex key) const {
  const KeyDeclaration& k = declaration_.keys.at(key);
  std::int64_t v = integer_field_value(declaration_, k.field, buffer_);
  if (k.optional && v == 0) return std::nullopt;
  return v;
}

void KeyedFile::bind_keys(sqlite3_stmt* st, int first) {
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    auto v = buffer_key(k);
    if (v)
      sqlite3_bind_int64(st, first + int(k), *v);
    else
      sqlite3_bind_null(st, first + int(k));
  }
}

std::optional<std::int64_t> KeyedFile::stored_key(KeyIndex key) {
  if (current_ == 0) return std::nullopt;
  sqlite3_stmt* st = statement("SELECT " + ks::key_column(key) + " FROM records WHERE rowid = ?1");
  if (st == nullptr) return std::nullopt;
  sqlite3_bind_int64(st, 1, current_);
  std::optional<std::int64_t> v;
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL) v = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
  return v;
}

// Copies the row's record into the buffer: column 0 record number, 1 data,
// `key_column` (if >= 0) the key value of the order. Sets the position.
int KeyedFile::read_current(sqlite3_stmt* st, int key_column) {
  const void* data = sqlite3_column_blob(st, 1);
  int size = sqlite3_column_bytes(st, 1);
  if (size != int(declaration_.record_size) || data == nullptr) {
    sqlite3_reset(st);
    return fail(file_error::kInvalidDataFile);
  }
  std::memcpy(buffer_.data(), data, declaration_.record_size);
  current_ = sqlite3_column_int64(st, 0);
  std::int64_t key = key_column >= 0 ? sqlite3_column_int64(st, key_column) : 0;
  after_ = before_ = Bound{key, current_};
  sqlite3_reset(st);
  return succeed();
}

// ---------------------------------------------------------------- open and close

int KeyedFile::open(int mode) {
  if (db_ != nullptr) return fail(file_error::kFileAlreadyOpen);
  if (!declaration_fault(declaration_).empty() || buffer_.size() != declaration_.record_size)
    return fail(file_error::kInvalidRecordDeclaration);
  int fd = ks::lock_file(declaration_.file_name);
  if (fd < 0) {
    if (errno == EWOULDBLOCK) return fail(file_error::kAccessDenied);
    set_os_file_error(errno, declaration_.file_name);
    return error_code();
  }
  return open_locked(fd, mode, true);
}

// Opens the database behind an already locked descriptor, which it owns from
// here on; checks the declaration and, with `check_keys`, the key indexes.
int KeyedFile::open_locked(int fd, int mode, bool check_keys) {
  if (!ks::has_database_header(fd)) {
    ks::unlock_file(fd);
    return fail(file_error::kInvalidDataFile);
  }
  int code = attach(fd, mode);
  if (code != 0) return code;

  sqlite3_stmt* st = statement("SELECT text FROM declaration");
  if (st == nullptr || sqlite3_step(st) != SQLITE_ROW) {
    close_database();
    return fail(file_error::kInvalidDataFile);
  }
  const unsigned char* stored = sqlite3_column_text(st, 0);
  bool same = stored != nullptr && declaration_text(declaration_) == reinterpret_cast<const char*>(stored);
  sqlite3_reset(st);
  if (!same) {
    close_database();
    return fail(file_error::kInvalidRecordDeclaration);
  }

  if (check_keys) {
    bool sound = true;
    for (KeyIndex k = 0; k < declaration_.keys.size() && sound; ++k) {
      sqlite3_stmt* q = statement("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1");
      std::string index = ks::key_index(k);
      sqlite3_bind_text(q, 1, index.c_str(), -1, SQLITE_TRANSIENT);
      sound = q != nullptr && sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0) == 1;
      sqlite3_reset(q);
    }
    if (sound) {
      sqlite3_stmt* q = statement("PRAGMA integrity_check");
      int rc = q != nullptr ? sqlite3_step(q) : SQLITE_ERROR;
      const unsigned char* result = rc == SQLITE_ROW ? sqlite3_column_text(q, 0) : nullptr;
      sound = result != nullptr && std::strcmp(reinterpret_cast<const char*>(result), "ok") == 0;
      if (q != nullptr) sqlite3_reset(q);
    }
    if (!sound) {
      close_database();
      return fail(file_error::kKeyFileMustBeRebuilt);
    }
  }
  return succeed();
}

// Connects SQLite to the locked file and sets the sharing mode.
int KeyedFile::attach(int fd, int mode) {
  lock_fd_ = fd;
  mode_ = (mode & 0x70) == 0x10 ? kModeExclusive : kModeDenyWrite;
  current_ = 0;
  order_ = Order::File;
  after_ = Bound{0, kLowest};
  before_ = Bound{0, kHighest};
  int rc = sqlite3_open_v2(declaration_.file_name.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = ks::configure_connection(db_);
  if (rc == SQLITE_OK && mode_ == kModeExclusive) {
    rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    int code = fail_sqlite(rc);
    close_database();
    return code;
  }
  return 0;
}

void KeyedFile::close_database() {
  for (auto& [sql, st] : statements_) sqlite3_finalize(st);
  statements_.clear();
  if (db_ != nullptr) {
    end_reading();
    if (in_transaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  in_transaction_ = false;
  // Only after SQLite has closed the file: closing any descriptor of a file
  // drops this process's POSIX locks on it.
  ks::unlock_file(lock_fd_);
  lock_fd_ = -1;
  current_ = 0;
}

int KeyedFile::close() {
  if (!require_open()) return error_code();
  close_database();
  return succeed();
}

int KeyedFile::create() {
  if (!declaration_.create) return fail(file_error::kNoCreateAttribute);
  if (!declaration_fault(declaration_).empty() || buffer_.size() != declaration_.record_size)
    return fail(file_error::kInvalidRecordDeclaration);
  if (db_ != nullptr) close_database();
  const std::string& path = declaration_.file_name;
  int old_fd = ks::lock_file(path);
  if (old_fd < 0 && errno != ENOENT) {
    if (errno == EWOULDBLOCK) return fail(file_error::kAccessDenied);
    set_os_file_error(errno, path);
    return error_code();
  }
  std::string temp = ks::temporary_name(path);
  ::unlink(temp.c_str());
  sqlite3* fresh = nullptr;
  int rc = ks::create_database(temp, declaration_, &fresh);
  if (rc == SQLITE_OK) rc = sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr);
  int sys = fresh != nullptr ? sqlite3_system_errno(fresh) : 0;
  sqlite3_close(fresh);
  int code = 0;
  if (rc != SQLITE_OK) {
    set_os_file_error(sys != 0 ? sys : EIO, path);
    code = error_code();
  } else if (int e = ks::replace_file(temp, path); e != 0) {
    set_os_file_error(e, path);
    code = error_code();
  }
  if (code != 0) ::unlink(temp.c_str());
  ks::unlock_file(old_fd);
  return code != 0 ? code : succeed();
}

int KeyedFile::remove() {
  if (db_ != nullptr) return fail(file_error::kAccessDenied);
  const std::string& path = declaration_.file_name;
  int fd = ks::lock_file(path);
  if (fd < 0) {
    if (errno == EWOULDBLOCK) return fail(file_error::kAccessDenied);
    set_os_file_error(errno, path);
    return error_code();
  }
  int result = ::unlink(path.c_str()) == 0 ? 0 : errno;
  ::unlink((path + "-journal").c_str());
  ks::unlock_file(fd);
  if (result != 0) {
    set_os_file_error(result, path);
    return error_code();
  }
  return succeed();
}

std::string KeyedFile::name() const { return db_ != nullptr ? declaration_.file_name : declaration_.label; }

// ---------------------------------------------------------------- build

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
    exec("ROLLBACK");
    in_transaction_ = false;
  }
  int code = rebuild();
  if (!was_open && db_ != nullptr) close_database();
  return code != 0 ? code : succeed();
}

// Writes every record into a fresh database with the keys recomputed from
// the record bytes, then puts it in the file's place and reattaches to it.
int KeyedFile::rebuild() {
  const std::string& path = declaration_.file_name;
  std::string temp = ks::temporary_name(path);
  ::unlink(temp.c_str());
  sqlite3* fresh = nullptr;
  int rc = ks::create_database(temp, declaration_, &fresh);
  int code = 0;
  if (rc != SQLITE_OK) {
    set_os_file_error(fresh != nullptr && sqlite3_system_errno(fresh) != 0 ? sqlite3_system_errno(fresh) : EIO, path);
    code = error_code();
  }

  std::string insert = "INSERT INTO records(rowid, data";
  std::string values = ") VALUES(?1, ?2";
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    insert += ", " + ks::key_column(k);
    values += ", ?" + std::to_string(k + 3);
  }
  sqlite3_stmt* put_row = nullptr;
  if (code == 0 && sqlite3_prepare_v2(fresh, (insert + values + ")").c_str(), -1, &put_row, nullptr) != SQLITE_OK)
    code = fail(file_error::kOsErrorBase + 31);

  sqlite3_stmt* note_gap = nullptr;
  if (code == 0 && sqlite3_prepare_v2(fresh, "INSERT INTO freed(number) VALUES(?1)", -1, &note_gap, nullptr) != SQLITE_OK)
    code = fail(file_error::kOsErrorBase + 31);
  std::int64_t last = 0;  // highest record number copied so far
  auto note_gaps_below = [&](std::int64_t number) {
    if (!declaration_.reclaim) return;
    for (std::int64_t gap = last + 1; gap < number && code == 0; ++gap) {
      sqlite3_bind_int64(note_gap, 1, gap);
      int step = sqlite3_step(note_gap);
      sqlite3_reset(note_gap);
      if (step != SQLITE_DONE) code = fail_sqlite(step);
    }
  };

  std::vector<std::byte> saved(buffer_.begin(), buffer_.end());
  sqlite3_stmt* rows = code == 0 ? statement("SELECT rowid, data FROM records NOT INDEXED ORDER BY rowid") : nullptr;
  while (code == 0) {
    rc = sqlite3_step(rows);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW || sqlite3_column_bytes(rows, 1) != int(declaration_.record_size)) {
      code = fail(file_error::kInvalidDataFile);
      break;
    }
    std::memcpy(buffer_.data(), sqlite3_column_blob(rows, 1), declaration_.record_size);
    std::int64_t number = sqlite3_column_int64(rows, 0);
    note_gaps_below(number);
    last = number;
    sqlite3_bind_int64(put_row, 1, number);
    sqlite3_bind_blob(put_row, 2, buffer_.data(), int(declaration_.record_size), SQLITE_TRANSIENT);
    bind_keys(put_row, 3);
    rc = sqlite3_step(put_row);
    sqlite3_reset(put_row);
    if (rc != SQLITE_DONE) code = fail_sqlite(rc);
  }
  if (rows != nullptr) sqlite3_reset(rows);
  std::memcpy(buffer_.data(), saved.data(), saved.size());
  sqlite3_finalize(put_row);

  // Keep the highest record number ever used (the old file's counter, or the
  // highest record when the counter is lost).
  std::int64_t high = last;
  if (code == 0) {
    sqlite3_stmt* seq = statement("SELECT seq FROM sqlite_sequence WHERE name = 'records'");
    if (seq != nullptr && sqlite3_step(seq) == SQLITE_ROW) high = std::max<std::int64_t>(high, sqlite3_column_int64(seq, 0));
    if (seq != nullptr) sqlite3_reset(seq);
    note_gaps_below(high + 1);
  }
  sqlite3_finalize(note_gap);
  if (code == 0) {
    std::string set_seq = "DELETE FROM sqlite_sequence WHERE name = 'records'; "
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
  close_database();
  return attach(new_fd, kModeExclusive);
}

// ---------------------------------------------------------------- records

int KeyedFile::empty() {
  if (!require_open()) return error_code();
  int code = exec(in_transaction_ ? "DELETE FROM records; DELETE FROM freed; "
                                    "DELETE FROM sqlite_sequence WHERE name = 'records'"
                                  : "BEGIN IMMEDIATE; DELETE FROM records; DELETE FROM freed; "
                                    "DELETE FROM sqlite_sequence WHERE name = 'records'; COMMIT");
  if (code != 0) {
    if (!in_transaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
  }
  current_ = 0;
  set_file();
  return succeed();
}

int KeyedFile::add() {
  if (!require_open()) return error_code();
  std::int64_t number = 0;  // 0: one above the highest ever used
  if (declaration_.reclaim) {
    sqlite3_stmt* freed = statement("SELECT min(number) FROM freed");
    if (freed == nullptr) return fail(file_error::kInvalidDataFile);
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
  if (number > 0)
    sqlite3_bind_int64(st, 1, number);
  else
    sqlite3_bind_null(st, 1);
  sqlite3_bind_blob(st, 2, buffer_.data(), int(declaration_.record_size), SQLITE_STATIC);
  bind_keys(st, 3);
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) return fail_sqlite(rc);
  current_ = sqlite3_last_insert_rowid(db_);
  return succeed();
}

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
  bool gone = sqlite3_changes(db_) > 0;
  current_ = 0;
  return gone ? succeed() : fail(file_error::kRecordNotAvailable);
}

int KeyedFile::get_key(KeyIndex key) {
  if (!require_open()) return error_code();
  auto value = buffer_key(key);
  if (!value) {
    current_ = 0;
    return fail(file_error::kRecordNotFound);
  }
  std::string column = ks::key_column(key);
  sqlite3_stmt* st = statement("SELECT rowid, data FROM records WHERE " + column + " = ?1 ORDER BY " + column +
                               ", rowid LIMIT 1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, *value);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(st);
    current_ = 0;
    return rc == SQLITE_DONE ? fail(file_error::kRecordNotFound) : fail_sqlite(rc);
  }
  Bound after = after_, before = before_;
  int code = read_current(st, -1);
  after_ = after;
  before_ = before;
  return code;
}

int KeyedFile::get_number(std::int32_t record_number) {
  if (!require_open()) return error_code();
  current_ = 0;
  if (record_number <= 0) return fail(file_error::kRecordNotFound);
  sqlite3_stmt* st = statement("SELECT rowid, data FROM records WHERE rowid = ?1");
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  sqlite3_bind_int64(st, 1, record_number);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? fail(file_error::kRecordNotFound) : fail_sqlite(rc);
  }
  Bound after = after_, before = before_;
  int code = read_current(st, -1);
  after_ = after;
  before_ = before;
  return code;
}

// ---------------------------------------------------------------- sequential access

int KeyedFile::set_file() {
  order_ = Order::File;
  after_ = Bound{0, kLowest};
  before_ = Bound{0, kHighest};
  return db_ != nullptr ? succeed() : fail(file_error::kFileNotOpen);
}

int KeyedFile::set_file_at(std::int32_t record_number) {
  if (!require_open()) return error_code();
  order_ = Order::File;
  after_ = Bound{0, std::int64_t(record_number) - 1};
  before_ = Bound{0, std::int64_t(record_number) + 1};
  return succeed();
}

int KeyedFile::set_key(KeyIndex key) {
  if (!require_open()) return error_code();
  order_ = Order::Key;
  order_key_ = key;
  after_ = Bound{kLowest, kLowest};
  before_ = Bound{kHighest, kHighest};
  return succeed();
}

int KeyedFile::set_key_at(KeyIndex key) {
  if (!require_open()) return error_code();
  order_ = Order::Key;
  order_key_ = key;
  std::int64_t v = integer_field_value(declaration_, declaration_.keys.at(key).field, buffer_);
  after_ = Bound{v, kLowest};
  before_ = Bound{v, kHighest};
  return succeed();
}

sqlite3_stmt* KeyedFile::sequence_statement(bool forward) {
  if (order_ == Order::File) {
    return statement(forward ? "SELECT rowid, data FROM records WHERE rowid > ?2 ORDER BY rowid LIMIT 1"
                             : "SELECT rowid, data FROM records WHERE rowid < ?2 ORDER BY rowid DESC LIMIT 1");
  }
  std::string c = ks::key_column(order_key_);
  return statement(forward ? "SELECT rowid, data, " + c + " FROM records WHERE " + c + " IS NOT NULL AND (" + c +
                                 ", rowid) > (?1, ?2) ORDER BY " + c + ", rowid LIMIT 1"
                           : "SELECT rowid, data, " + c + " FROM records WHERE " + c + " IS NOT NULL AND (" + c +
                                 ", rowid) < (?1, ?2) ORDER BY " + c + " DESC, rowid DESC LIMIT 1");
}

int KeyedFile::step_sequence(bool forward) {
  if (!require_open()) return error_code();
  sqlite3_stmt* st = sequence_statement(forward);
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  const Bound& from = forward ? after_ : before_;
  sqlite3_bind_int64(st, 1, from.key);
  sqlite3_bind_int64(st, 2, from.record);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? fail(file_error::kRecordNotAvailable) : fail_sqlite(rc);
  }
  return read_current(st, order_ == Order::Key ? 2 : -1);
}

int KeyedFile::next() { return step_sequence(true); }
int KeyedFile::previous() { return step_sequence(false); }

bool KeyedFile::eof() {
  if (db_ == nullptr) return true;
  sqlite3_stmt* st = sequence_statement(true);
  if (st == nullptr) return true;
  sqlite3_bind_int64(st, 1, after_.key);
  sqlite3_bind_int64(st, 2, after_.record);
  bool more = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_reset(st);
  return !more;
}

int KeyedFile::reset_file(std::string_view position) {
  if (!require_open()) return error_code();
  auto number = parse_integer(trim_blanks(position));
  if (!number || *number <= 0) return fail(file_error::kRecordNotFound);
  order_ = Order::File;
  after_ = Bound{0, *number - 1};
  before_ = Bound{0, *number + 1};
  return succeed();
}

int KeyedFile::reset_key(KeyIndex key, std::string_view position) {
  if (!require_open()) return error_code();
  position = trim_blanks(position);
  auto comma = position.find(',');
  if (comma == std::string_view::npos) return fail(file_error::kRecordNotFound);
  auto value = parse_integer(position.substr(0, comma));
  auto number = parse_integer(position.substr(comma + 1));
  if (!value || !number || *number <= 0) return fail(file_error::kRecordNotFound);
  order_ = Order::Key;
  order_key_ = key;
  after_ = Bound{*value, *number - 1};
  before_ = Bound{*value, *number + 1};
  return succeed();
}

// ---------------------------------------------------------------- positions and counts

std::string KeyedFile::position_file() {
  if (!require_open()) return "";
  succeed();
  return current_ == 0 ? std::string() : std::to_string(current_);
}

std::string KeyedFile::position_key(KeyIndex key) {
  if (!require_open()) return "";
  auto value = stored_key(key);
  succeed();
  if (!value) return "";
  return std::to_string(*value) + "," + std::to_string(current_);
}

std::int32_t KeyedFile::pointer_file() { return db_ != nullptr ? std::int32_t(current_) : 0; }

std::int32_t KeyedFile::pointer_key(KeyIndex key) {
  if (!require_open()) return 0;
  auto value = stored_key(key);
  succeed();
  if (!value) return 0;
  std::string c = ks::key_column(key);
  sqlite3_stmt* st =
      statement("SELECT count(*) FROM records WHERE " + c + " IS NOT NULL AND (" + c + ", rowid) <= (?1, ?2)");
  if (st == nullptr) return 0;
  sqlite3_bind_int64(st, 1, *value);
  sqlite3_bind_int64(st, 2, current_);
  std::int32_t n = sqlite3_step(st) == SQLITE_ROW ? std::int32_t(sqlite3_column_int64(st, 0)) : 0;
  sqlite3_reset(st);
  return n;
}

std::int32_t KeyedFile::records_file() {
  if (db_ == nullptr) return 0;
  sqlite3_stmt* st = statement("SELECT count(*) FROM records");
  if (st == nullptr) return 0;
  std::int32_t n = sqlite3_step(st) == SQLITE_ROW ? std::int32_t(sqlite3_column_int64(st, 0)) : 0;
  sqlite3_reset(st);
  return n;
}

std::int32_t KeyedFile::records_key(KeyIndex key) {
  if (!require_open()) return 0;
  std::string c = ks::key_column(key);
  sqlite3_stmt* st = statement("SELECT count(*) FROM records WHERE " + c + " IS NOT NULL");
  if (st == nullptr) {
    fail(file_error::kInvalidDataFile);
    return 0;
  }
  int rc = sqlite3_step(st);
  std::int32_t n = rc == SQLITE_ROW ? std::int32_t(sqlite3_column_int64(st, 0)) : 0;
  sqlite3_reset(st);
  if (rc != SQLITE_ROW) fail_sqlite(rc); else succeed();
  return n;
}

bool KeyedFile::duplicate(KeyIndex key) {
  if (!require_open()) return false;
  auto value = buffer_key(key);
  succeed();
  if (!value) return false;
  sqlite3_stmt* st = statement("SELECT 1 FROM records WHERE " + ks::key_column(key) + " = ?1 AND rowid <> ?2 LIMIT 1");
  if (st == nullptr) return false;
  sqlite3_bind_int64(st, 1, *value);
  sqlite3_bind_int64(st, 2, current_);
  bool found = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_reset(st);
  return found;
}

int KeyedFile::hold(int /*seconds*/) {
  if (!require_open()) return error_code();
  return succeed();
}

// ---------------------------------------------------------------- buffer

void KeyedFile::clear(ClearTo to) { clear_record(declaration_, buffer_, to); }

void KeyedFile::clear_field(std::size_t field, ClearTo to) { platform::clear_field(declaration_, field, buffer_, to); }

// ---------------------------------------------------------------- transactions

int KeyedFile::begin_transaction() {
  if (!require_open()) return error_code();
  if (in_transaction_) return fail(file_error::kAccessDenied);
  if (int code = exec("BEGIN IMMEDIATE"); code != 0) return code;
  in_transaction_ = true;
  return succeed();
}

int KeyedFile::commit() {
  if (!require_open()) return error_code();
  if (!in_transaction_) return succeed();
  int code = exec("COMMIT");
  if (code != 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    in_transaction_ = false;
    return code;
  }
  in_transaction_ = false;
  return succeed();
}

int KeyedFile::rollback() {
  if (!require_open()) return error_code();
  if (!in_transaction_) return succeed();
  in_transaction_ = false;
  return exec("ROLLBACK") != 0 ? error_code() : succeed();
}

}  // namespace platform
