// Keyed files: indexed data files of fixed-size records.
//
// A KeyedFile joins a record declaration to its one record buffer (a
// caller-owned packed struct) and offers the runtime's file operations as
// methods. Each method except name(), eof(), records_file() and
// pointer_file() sets the error state of platform/file_errors.h; the methods
// that set it also return the code. An operation on a file that is not open,
// other than open, create, name, build and remove, fails with 37.
//
//   OPEN          open(mode)        CREATE        create()
//   CLOSE         close()           BUILD         build()
//   EMPTY         empty()           ADD           add()
//   PUT           put()             DELETE        delete_record()
//   GET (key)     get_key(key)      GET (number)  get_number(n)
//   SET (file)    set_file()        SET (file,n)  set_file_at(n)
//   SET (key)     set_key(key)      SET (key,buf) set_key_at(key)
//   NEXT          next()            PREVIOUS      previous()
//   EOF           eof()             HOLD          hold(seconds)
//   RESET (file)  reset_file(pos)   RESET (key)   reset_key(key, pos)
//   POSITION      position_file()   POSITION key  position_key(key)
//   POINTER       pointer_file()    POINTER key   pointer_key(key)
//   RECORDS       records_file()    RECORDS key   records_key(key)
//   DUPLICATE     duplicate(key)    NAME          name()
//   REMOVE        remove()          CLEAR         clear(to), clear_field(f, to)
// plus begin_transaction() / commit() / rollback() for callers that change
// many records at once.
//
// Storage. Each file is one SQLite database named by the declaration's DOS
// file name in the current directory. The record number is the row id; the
// record is stored as its exact bytes, with each key's value in an indexed
// column (a unique index for a unique key, NULL and left out of the index
// for the zero value of an optional key). The database also holds the
// declaration text (declaration_text); OPEN compares it: a readable text
// that differs gives 47; a file that is no such database, or whose text
// cannot be read (is_declaration_text), gives 36. The rollback journal runs
// with full sync (synchronous=EXTRA): every ADD, PUT, DELETE and EMPTY
// outside an explicit transaction is committed durably when it returns, and
// a commit() makes the whole transaction durable at once; a killed writer or
// a power loss leaves the last committed state. A scratch file (one the
// program empties at every start) is created without syncs. Statements are prepared once per open
// file, and reads share one read transaction until the next write, so a NEXT costs about a
// microsecond.
//
// Damaged keys: OPEN runs SQLite's integrity check; a missing key index or
// any fault found gives 46 and leaves the file closed. BUILD rebuilds the
// file: it copies every record into a fresh database, recomputing the key
// columns from the record bytes, and replaces the file with it.
//
// Damaged records: a sound record has its declared length, only digits 0-9
// in the digit nibbles of every Decimal, and beside it the values of the
// fields its keys index. OPEN (once the keys are sound) and BUILD check
// every record; one that fails gives 36 with its record number in the error
// text ("Invalid Data File (record 498)"), and the file is left closed and
// unchanged: a rebuild from it would turn the damage into wrong data. A data
// part that cannot be read gives 36 as well.
//
// Sharing. OPEN takes an exclusive flock(2) on the database file, so a
// second open of the file by this or another instance of the program fails
// with 5 "Access Denied" while the first holds it; other programs can still
// read the database (mode 22h, read/write, others denied write). Mode 12h
// (exclusive) in addition keeps SQLite's exclusive lock, so no one else can
// read it either. BUILD needs the file closed or open in mode 12h (else 63).
//
// Sequential access. set_file*/set_key*/reset_* choose the order (file order
// is record-number order; key order is key value, then record number) and a
// position in it; next() and previous() read from there; reading past either
// end gives 33 and leaves the current record as it was. get_*, add() and
// put() change the current record but not the sequential position. eof() is
// true when a next() would find no record (at once after a SET on an empty
// file) and while the file is closed.
//
// Positions. position_file() is the record number in decimal;
// position_key(key) is "<key value>,<record number>"; both are empty without
// a current record (and position_key also when the current record is not in
// the key). reset_file/reset_key position the order so that both next() and
// previous() read the named record (or its neighbour if it is gone); a string
// that is not such a position gives 35.
//
// RECLAIM: add() gives the lowest number of a deleted record, else one
// above the highest ever used; without RECLAIM always the latter
// (empty() starts again at 1). hold() is accepted and has nothing to wait
// for: the open file is already locked against other writers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/file_errors.h"
#include "platform/record_declaration.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Access modes of open().
inline constexpr int kModeDenyWrite = 0x22;  // read/write, others denied write
inline constexpr int kModeExclusive = 0x12;  // read/write exclusive

class KeyedFile {
 public:
  // `buffer` is the file's record buffer: exactly declaration.record_size
  // bytes that outlive the KeyedFile.
  KeyedFile(const RecordDeclaration& declaration, std::span<std::byte> buffer);
  template <class Record>
  KeyedFile(const RecordDeclaration& declaration, Record& record)
      : KeyedFile(declaration, std::as_writable_bytes(std::span<Record, 1>(&record, 1))) {
    static_assert(std::is_trivially_copyable_v<Record>);
  }
  ~KeyedFile();
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;

  const RecordDeclaration& declaration() const { return declaration_; }
  std::span<std::byte> buffer() const { return buffer_; }
  bool is_open() const { return db_ != nullptr; }

  [[nodiscard]] int open(int mode = kModeDenyWrite);
  [[nodiscard]] int create();
  [[nodiscard]] int close();
  [[nodiscard]] int build();
  [[nodiscard]] int empty();

  [[nodiscard]] int add();
  [[nodiscard]] int put();
  [[nodiscard]] int delete_record();
  [[nodiscard]] int get_key(KeyIndex key);
  [[nodiscard]] int get_number(std::int32_t record_number);

  [[nodiscard]] int set_file();
  [[nodiscard]] int set_file_at(std::int32_t record_number);
  [[nodiscard]] int set_key(KeyIndex key);
  [[nodiscard]] int set_key_at(KeyIndex key);
  [[nodiscard]] int next();
  [[nodiscard]] int previous();
  bool eof();
  [[nodiscard]] int reset_file(std::string_view position);
  [[nodiscard]] int reset_key(KeyIndex key, std::string_view position);

  std::string position_file();
  std::string position_key(KeyIndex key);
  std::int32_t pointer_file();
  std::int32_t pointer_key(KeyIndex key);
  std::int32_t records_file();
  std::int32_t records_key(KeyIndex key);
  bool duplicate(KeyIndex key);
  [[nodiscard]] int hold(int seconds);
  std::string name() const;
  [[nodiscard]] int remove();

  // CLEAR: touches only the buffer and sets no error code.
  void clear(ClearTo to = ClearTo::kLow);
  void clear_field(std::size_t field, ClearTo to = ClearTo::kLow);

  // An explicit transaction: the operations until commit() are made durable
  // together, or undone together by rollback() (also when the file is closed
  // or the program ends first). Transactions do not nest (a second begin
  // gives 5).
  [[nodiscard]] int begin_transaction();
  [[nodiscard]] int commit();
  [[nodiscard]] int rollback();
  bool in_transaction() const { return in_transaction_; }

 private:
  // Sequential position: next() reads the first entry above `after_`,
  // previous() the last entry below `before_` (key value, record number).
  struct Bound {
    std::int64_t key;
    std::int64_t record;
  };
  enum class Order { kFile, kKey };

  sqlite3_stmt* statement(const std::string& sql);
  bool require_open();
  int succeed();
  int fail(int code);
  int fail_sqlite(int rc);
  [[nodiscard]] int open_locked(int lock_fd, int mode, bool check_keys);
  [[nodiscard]] int attach(int lock_fd, int mode);
  void close_database();
  [[nodiscard]] int read_current(sqlite3_stmt* st, int key_column);
  // GET by key or number: steps `st` (bound to find one record), makes the
  // record found current without moving the reading position; 35 when none.
  [[nodiscard]] int read_found(sqlite3_stmt* st);
  sqlite3_stmt* sequence_statement(bool forward);
  [[nodiscard]] int step_sequence(bool forward);
  void bind_keys(sqlite3_stmt* st, int first_parameter);
  std::optional<std::int64_t> buffer_key(KeyIndex key) const;
  // The value `record` enters in `key` (nullopt: not in the key).
  std::optional<std::int64_t> record_key(KeyIndex key, std::span<const std::byte> record) const;
  // Every record in file order: rowid, data, then each key's column.
  std::string record_scan_sql() const;
  // The scanned row is a sound record (see Damaged records above).
  bool row_is_sound(sqlite3_stmt* scan) const;
  int check_records();
  int fail_record(int code, std::int64_t record_number);
  std::optional<std::int64_t> stored_key(KeyIndex key);
  [[nodiscard]] int rebuild();
  [[nodiscard]] int exec(const char* sql);
  void start_file_order();
  void begin_reading();
  void end_reading();

  const RecordDeclaration& declaration_;
  std::span<std::byte> buffer_;
  sqlite3* db_ = nullptr;
  int lock_fd_ = -1;
  int mode_ = 0;
  bool in_transaction_ = false;
  bool reading_ = false;  // a read transaction is open
  std::unordered_map<std::string, sqlite3_stmt*> statements_;

  std::int64_t current_ = 0;  // record number of the current record, 0 = none
  Order order_ = Order::kFile;
  KeyIndex order_key_ = 0;
  Bound after_{};
  Bound before_{};
};

}  // namespace platform
