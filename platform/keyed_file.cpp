/*
 * Binds a declared record layout and a caller's buffer to one SQLite database per data file, and
 * turns SQLite and system failures into the runtime's error codes. Opening runs in a fixed order:
 * lock the file, check its header, connect SQLite, compare the stored declaration, then check
 * indexes and records. SQL goes through a cache of prepared statements, which also decides whether
 * the shared read transaction must be open or closed. A row that is read ends up in the buffer and
 * sets both the current record and the sequential position. Failures after the connection is made
 * pass through close_database(), which releases statements, connection and lock in that order.
 */
#include "platform/keyed_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/keyed_file_storage.h"

namespace platform {
namespace ks = keyed_storage;

// The declaration is kept by reference, as the buffer is by span, so both must outlive this
// object. Neither is checked here; open() and create() reject a faulty declaration or a buffer of
// the wrong size.
KeyedFile::KeyedFile(const RecordDeclaration& declaration, std::span<std::byte> buffer)
    : declaration_(declaration), buffer_(buffer) {}

// An explicit transaction still open at this point is rolled back. Going past close() keeps
// destruction from setting the error state through succeed() or fail().
KeyedFile::~KeyedFile() { close_database(); }

// ---------------------------------------------------------------- plumbing

// Reads run in a read transaction that stays open from one read to the next
// (the file is ours to write alone, so it cannot go stale), which spares
// SQLite's lock and change check on every NEXT; a write ends it first.
void KeyedFile::begin_reading() {
  // SQLite does not nest BEGIN, so nothing is started inside an explicit transaction, which
  // already covers the reads.
  if (reading_ || in_transaction_ || db_ == nullptr) return;
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) reading_ = true;
}

void KeyedFile::end_reading() {
  if (!reading_) return;
  reading_ = false;
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

// Gives a statement ready for binding, or nullptr when SQLite cannot prepare it. The cache owns
// the statement, so callers reset it after use and never finalize it. One SQL text maps to one
// statement, so asking for the same text again restarts a scan still running on it.
sqlite3_stmt* KeyedFile::statement(const std::string& sql) {
  if (sql.starts_with("SELECT") || sql.starts_with("PRAGMA")) begin_reading();
  else end_reading();
  auto it = statements_.find(sql);
  if (it != statements_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(st);
    return nullptr;
  }
  statements_.emplace(sql, st);
  return st;
}

// Ending the read transaction first matters for BEGIN IMMEDIATE, which SQLite refuses while
// another transaction is open on the connection.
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

int KeyedFile::fail_record(int code, std::int64_t record_number) {
  set_record_file_error(code, declaration_.file_name, record_number);
  return code;
}

// Sets the error state and returns the code it set. Call it while db_ is still open, because the
// I/O cases ask the connection for the system's errno.
int KeyedFile::fail_sqlite(int rc) {
  // The low byte is the primary result code and the higher bits refine it:
  // SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xFF gives 19, SQLITE_CONSTRAINT. The full rc is
  // still needed below to tell the constraints apart.
  switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
      // Only the unique indexes and the record number are ours; any other
      // constraint (a trigger, a check) was put into the file by someone else.
      return fail(rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY ||
                          rc == SQLITE_CONSTRAINT_ROWID
                      ? file_error::kDuplicateKey
                      : file_error::kInvalidDataFile);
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
  return record_key(key, buffer_);
}

std::optional<std::int64_t> KeyedFile::record_key(KeyIndex key,
                                                  std::span<const std::byte> record) const {
  const KeyDeclaration& k = declaration_.keys.at(key);
  std::int64_t v = integer_field_value(declaration_, k.field, record);
  // Zero in an optional key means "not in the key": a field holding 0 gives nullopt and is stored
  // as NULL, while the same 0 in a key that is not optional is an ordinary value.
  if (k.optional && v == 0) return std::nullopt;
  return v;
}

std::string KeyedFile::record_scan_sql() const {
  std::string sql = "SELECT rowid, data";
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) sql += ", " + ks::key_column(k);
  // The column order is a contract with row_is_sound(), which expects key k in column 2 + k. NOT
  // INDEXED makes SQLite walk the table itself.
  return sql + " FROM records NOT INDEXED ORDER BY rowid";
}

bool KeyedFile::row_is_sound(sqlite3_stmt* scan) const {
  const void* data = sqlite3_column_blob(scan, 1);
  // The length must be proved before the span is built, since the span takes the declared size and
  // would otherwise reach past a shorter blob.
  if (data == nullptr || sqlite3_column_bytes(scan, 1) != int(declaration_.record_size))
    return false;
  std::span<const std::byte> record(static_cast<const std::byte*>(data), declaration_.record_size);
  if (!decimals_are_valid(declaration_, record)) return false;
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    const int column = 2 + int(k);
    std::optional<std::int64_t> stored;
    // The type is tested first because sqlite3_column_int64 returns 0 for NULL, which would make
    // an absent key look like a stored zero. The optionals then match only if both are empty or
    // both hold the same value.
    if (sqlite3_column_type(scan, column) != SQLITE_NULL)
      stored = sqlite3_column_int64(scan, column);
    if (stored != record_key(k, record)) return false;
  }
  return true;
}

// Scans every record; 36 with the number of the first that is not sound.
int KeyedFile::check_records() {
  sqlite3_stmt* scan = statement(record_scan_sql());
  if (scan == nullptr) return fail(file_error::kInvalidDataFile);
  int rc;
  while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
    if (!row_is_sound(scan)) {
      // The number is fetched before the reset, after which the row's columns can no longer be
      // read.
      const std::int64_t number = sqlite3_column_int64(scan, 0);
      sqlite3_reset(scan);
      return fail_record(file_error::kInvalidDataFile, number);
    }
  }
  sqlite3_reset(scan);
  return rc == SQLITE_DONE ? 0 : fail_sqlite(rc);
}

// Key k goes to parameter first + k, so with first = 2 and two keys the values land in ?2 and ?3.
// The SQL must number its key parameters consecutively in declaration order.
void KeyedFile::bind_keys(sqlite3_stmt* st, int first) {
  for (KeyIndex k = 0; k < declaration_.keys.size(); ++k) {
    auto v = buffer_key(k);
    if (v) sqlite3_bind_int64(st, first + int(k), *v);
    else sqlite3_bind_null(st, first + int(k));
  }
}

// Reads the key value the database holds for the current record, which can differ from
// buffer_key() once the program has changed the buffer. The result is also nullopt when there is
// no current record, its row is gone or the query fails.
std::optional<std::int64_t> KeyedFile::stored_key(KeyIndex key) {
  if (current_ == 0) return std::nullopt;
  sqlite3_stmt* st = statement("SELECT " + ks::key_column(key) + " FROM records WHERE rowid = ?1");
  if (st == nullptr) return std::nullopt;
  sqlite3_bind_int64(st, 1, current_);
  std::optional<std::int64_t> v;
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
    v = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
  return v;
}

// Copies the row's record into the buffer: column 0 record number, 1 data,
// `key_column` (if >= 0) the key value of the order. Sets the position.
int KeyedFile::read_current(sqlite3_stmt* st, int key_column) {
  const void* data = sqlite3_column_blob(st, 1);
  int size = sqlite3_column_bytes(st, 1);
  // A row of the wrong size is refused before anything is copied, so the buffer, the current
  // record and the position stay as they were.
  if (size != int(declaration_.record_size) || data == nullptr) {
    const std::int64_t number = sqlite3_column_int64(st, 0);
    sqlite3_reset(st);
    return fail_record(file_error::kInvalidDataFile, number);
  }
  std::memcpy(buffer_.data(), data, declaration_.record_size);
  current_ = sqlite3_column_int64(st, 0);
  std::int64_t key = key_column >= 0 ? sqlite3_column_int64(st, key_column) : 0;
  // Both bounds sit on the record just read, so next() goes strictly above it and previous()
  // strictly below. Record 7 with key value 40 gives {40, 7}; in file order, with key_column -1,
  // it gives {0, 7}.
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
  // Until attach() stores the descriptor in lock_fd_, this path has to release it itself;
  // afterwards close_database() does.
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
  // The text is copied because SQLite's pointer stops being valid at the reset below.
  const std::string text = stored != nullptr ? std::string(reinterpret_cast<const char*>(stored),
                                                           std::size_t(sqlite3_column_bytes(st, 0)))
                                             : std::string();
  sqlite3_reset(st);
  if (text != declaration_text(declaration_)) {
    close_database();
    return fail(is_declaration_text(text) ? file_error::kInvalidRecordDeclaration
                                          : file_error::kInvalidDataFile);
  }

  // The indexes are looked up by name first because an integrity check does not miss an index that
  // was dropped. Records come last, so damage to the keys is reported as 46 before any record is
  // judged.
  if (check_keys) {
    bool sound = true;
    for (KeyIndex k = 0; k < declaration_.keys.size() && sound; ++k) {
      sqlite3_stmt* q =
          statement("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1");
      std::string index = ks::key_index(k);
      sqlite3_bind_text(q, 1, index.c_str(), -1, SQLITE_TRANSIENT);
      sound = q != nullptr && sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0) == 1;
      sqlite3_reset(q);
    }
    if (sound) {
      sqlite3_stmt* q = statement("PRAGMA integrity_check");
      int rc = q != nullptr ? sqlite3_step(q) : SQLITE_ERROR;
      const unsigned char* result = rc == SQLITE_ROW ? sqlite3_column_text(q, 0) : nullptr;
      // integrity_check returns a single row "ok" for a sound database and otherwise rows
      // describing faults, so the first row is enough.
      sound = result != nullptr && std::strcmp(reinterpret_cast<const char*>(result), "ok") == 0;
      if (q != nullptr) sqlite3_reset(q);
    }
    if (!sound) {
      close_database();
      return fail(file_error::kKeyFileMustBeRebuilt);
    }
    if (int code = check_records(); code != 0) {
      close_database();
      return code;
    }
  }
  return succeed();
}

// Connects SQLite to the locked file and sets the sharing mode.
int KeyedFile::attach(int fd, int mode) {
  lock_fd_ = fd;
  // Only the bits in 0x70 count: 0x12 & 0x70 is 0x10 and selects exclusive mode, while 0x22 gives
  // 0x20 and, like every other value, selects deny-write.
  mode_ = (mode & 0x70) == 0x10 ? kModeExclusive : kModeDenyWrite;
  current_ = 0;
  start_file_order();
  int rc = sqlite3_open_v2(declaration_.file_name.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = ks::configure_connection(db_);
  if (rc == SQLITE_OK && mode_ == kModeExclusive) {
    rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                      nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    int code = fail_sqlite(rc);
    close_database();
    return code;
  }
  return 0;
}

void KeyedFile::close_database() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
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
  // Our own lock must go before lock_file() asks for the file again, or the request would be
  // refused as held. An open transaction is rolled back here. The file stays closed after
  // create(), so open() has to follow.
  if (db_ != nullptr) close_database();
  const std::string& path = declaration_.file_name;
  int old_fd = ks::lock_file(path);
  // ENOENT only means there is no earlier file to replace; the work goes on with old_fd at -1.
  if (old_fd < 0 && errno != ENOENT) {
    if (errno == EWOULDBLOCK) return fail(file_error::kAccessDenied);
    set_os_file_error(errno, path);
    return error_code();
  }
  // The new database is built under a temporary name and takes the real one only when complete, so
  // a failure while building leaves the existing file in place. A leftover temporary file is
  // deleted first.
  std::string temp = ks::temporary_name(path);
  ::unlink(temp.c_str());
  sqlite3* fresh = nullptr;
  int rc = ks::create_database(temp, declaration_, &fresh);
  if (rc == SQLITE_OK) rc = sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr);
  // The system error has to be read before the close, which destroys the connection that holds it.
  int sys = fresh != nullptr ? sqlite3_system_errno(fresh) : 0;
  sqlite3_close(fresh);
  int code = 0;
  if (rc != SQLITE_OK) {
    set_os_file_error(sys != 0 ? sys : EIO, path);
    code = error_code();
  } else if (int e = ks::replace_file(temp, path, !declaration_.scratch); e != 0) {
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
  // errno is saved at once because the second unlink may overwrite it. The journal goes too, since
  // SQLite could otherwise play a leftover one back into a later database of the same name.
  int result = ::unlink(path.c_str()) == 0 ? 0 : errno;
  ::unlink((path + "-journal").c_str());
  ks::unlock_file(fd);
  if (result != 0) {
    set_os_file_error(result, path);
    return error_code();
  }
  return succeed();
}

std::string KeyedFile::name() const {
  return db_ != nullptr ? declaration_.file_name : declaration_.label;
}

// ---------------------------------------------------------------- buffer

void KeyedFile::clear(ClearTo to) { clear_record(declaration_, buffer_, to); }

void KeyedFile::clear_field(std::size_t field, ClearTo to) {
  // The platform:: prefix is required: inside the class the member's name hides the free function.
  platform::clear_field(declaration_, field, buffer_, to);
}

// ---------------------------------------------------------------- transactions

int KeyedFile::begin_transaction() {
  if (!require_open()) return error_code();
  if (in_transaction_) return fail(file_error::kAccessDenied);
  // IMMEDIATE takes the write lock now, so a lock conflict shows up here and not at the first
  // change. The flag is set only once this has succeeded.
  if (int code = exec("BEGIN IMMEDIATE"); code != 0) return code;
  in_transaction_ = true;
  return succeed();
}

int KeyedFile::commit() {
  if (!require_open()) return error_code();
  if (!in_transaction_) return succeed();
  int code = exec("COMMIT");
  if (code != 0) {
    // A failed COMMIT can leave the transaction open in SQLite, so it is rolled back to match the
    // cleared flag. The direct call ignores its own result and keeps the error recorded for the
    // COMMIT.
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
  // Cleared before the attempt, so the object leaves the transaction even if ROLLBACK reports an
  // error.
  in_transaction_ = false;
  return exec("ROLLBACK") != 0 ? error_code() : succeed();
}

}  // namespace platform
