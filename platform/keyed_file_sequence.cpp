// KeyedFile: orders, sequential reads, positions and counts.
#include "platform/keyed_file.h"

#include <sqlite3.h>

#include <charconv>
#include <limits>
#include <string>

#include "platform/keyed_file_storage.h"

namespace platform {
namespace ks = keyed_storage;
namespace {

// Both ends are open limits for the strict comparisons in sequence_statement(), so a sequence can
// start before the first record or after the last.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// Accepts the text only if all of it is one number in range: "12" gives 12, while "", "12x", "+12"
// and an overflowing value give nothing.
std::optional<std::int64_t> parse_integer(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Positions may arrive padded to a fixed length, so "42   " becomes "42". Leading blanks stay, and
// parse_integer() then rejects them.
std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

}  // namespace

// after_ is the exclusive lower limit for next(), before_ the exclusive upper limit for
// previous(). File order compares record numbers alone, so the key half stays 0.
void KeyedFile::start_file_order() {
  order_ = Order::kFile;
  after_ = Bound{0, kLowest};
  before_ = Bound{0, kHighest};
}

int KeyedFile::set_file() {
  if (!require_open()) return error_code();
  start_file_order();
  return succeed();
}

// Both directions start on the given record: for 5 the bounds are 4 and 6, so next() and
// previous() each read 5 if it exists, or else its nearest neighbour in their direction. Widening
// to 64 bits first keeps the sums from overflowing.
int KeyedFile::set_file_at(std::int32_t record_number) {
  if (!require_open()) return error_code();
  order_ = Order::kFile;
  after_ = Bound{0, std::int64_t(record_number) - 1};
  before_ = Bound{0, std::int64_t(record_number) + 1};
  return succeed();
}

int KeyedFile::set_key(KeyIndex key) {
  if (!require_open()) return error_code();
  order_ = Order::kKey;
  order_key_ = key;
  after_ = Bound{kLowest, kLowest};
  before_ = Bound{kHighest, kHighest};
  return succeed();
}

// Starts at the key value in buffer_ at the time of the call. For 15, next() begins with the
// lowest-numbered record of key 15 and previous() with the highest-numbered one; if there is none,
// they go on to the next larger or smaller key.
int KeyedFile::set_key_at(KeyIndex key) {
  if (!require_open()) return error_code();
  order_ = Order::kKey;
  order_key_ = key;
  std::int64_t v = integer_field_value(declaration_, declaration_.keys.at(key).field, buffer_);
  after_ = Bound{v, kLowest};
  before_ = Bound{v, kHighest};
  return succeed();
}

// Comparing the pair (key, rowid) gives duplicates a fixed order: after (15, 6) comes record 7
// with key 15, if there is one, before any record with key 16. Records without a key value are
// left out, which also matches the condition of the partial index.
sqlite3_stmt* KeyedFile::sequence_statement(bool forward) {
  if (order_ == Order::kFile) {
    return statement(
        forward ? "SELECT rowid, data FROM records WHERE rowid > ?2 ORDER BY rowid LIMIT 1"
                : "SELECT rowid, data FROM records WHERE rowid < ?2 ORDER BY rowid DESC LIMIT 1");
  }
  std::string c = ks::key_column(order_key_);
  return statement(
      forward ? "SELECT rowid, data, " + c + " FROM records WHERE " + c + " IS NOT NULL AND (" + c +
                    ", rowid) > (?1, ?2) ORDER BY " + c + ", rowid LIMIT 1"
              : "SELECT rowid, data, " + c + " FROM records WHERE " + c + " IS NOT NULL AND (" + c +
                    ", rowid) < (?1, ?2) ORDER BY " + c + " DESC, rowid DESC LIMIT 1");
}

int KeyedFile::step_sequence(bool forward) {
  if (!require_open()) return error_code();
  sqlite3_stmt* st = sequence_statement(forward);
  if (st == nullptr) return fail(file_error::kInvalidDataFile);
  // Bind both values for either order: the file-order SQL names just ?2, but that makes index 1
  // valid as well.
  const Bound& from = forward ? after_ : before_;
  sqlite3_bind_int64(st, 1, from.key);
  sqlite3_bind_int64(st, 2, from.record);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? fail(file_error::kRecordNotAvailable) : fail_sqlite(rc);
  }
  // Column 2 holds the key value in key order; the file-order statement has no such column, hence
  // -1.
  return read_current(st, order_ == Order::kKey ? 2 : -1);
}

int KeyedFile::next() { return step_sequence(true); }
int KeyedFile::previous() { return step_sequence(false); }

// Looks one record ahead without reading it into the buffer or moving the bounds. A closed file or
// a failing statement counts as the end, so a loop on eof() stops.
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

// Takes the text made by position_file(). The order and bounds change only after the text has
// parsed, so a bad position leaves the sequence as it was.
int KeyedFile::reset_file(std::string_view position) {
  if (!require_open()) return error_code();
  auto number = parse_integer(trim_blanks(position));
  if (!number || *number <= 0) return fail(file_error::kRecordNotFound);
  order_ = Order::kFile;
  after_ = Bound{0, *number - 1};
  before_ = Bound{0, *number + 1};
  return succeed();
}

// Takes the "value,number" text of position_key(). "15,7" sets the bounds (15, 6) and (15, 8), so
// next() and previous() both start on record 7.
int KeyedFile::reset_key(KeyIndex key, std::string_view position) {
  if (!require_open()) return error_code();
  position = trim_blanks(position);
  auto comma = position.find(',');
  if (comma == std::string_view::npos) return fail(file_error::kRecordNotFound);
  auto value = parse_integer(position.substr(0, comma));
  auto number = parse_integer(position.substr(comma + 1));
  if (!value || !number || *number <= 0) return fail(file_error::kRecordNotFound);
  order_ = Order::kKey;
  order_key_ = key;
  after_ = Bound{*value, *number - 1};
  before_ = Bound{*value, *number + 1};
  return succeed();
}

std::string KeyedFile::position_file() {
  if (!require_open()) return "";
  succeed();
  return current_ == 0 ? std::string() : std::to_string(current_);
}

// The record number is part of the position because the key value alone cannot tell duplicates
// apart. No key value gives an empty string, not an error.
std::string KeyedFile::position_key(KeyIndex key) {
  if (!require_open()) return "";
  auto value = stored_key(key);
  succeed();
  if (!value) return "";
  return std::to_string(*value) + "," + std::to_string(current_);
}

std::int32_t KeyedFile::pointer_file() { return db_ != nullptr ? std::int32_t(current_) : 0; }

// Gives the 1-based place of the current record in key order by counting the pairs up to its own.
// With (10, 1), (10, 4) and (20, 2), record 4 is at place 2.
std::int32_t KeyedFile::pointer_key(KeyIndex key) {
  if (!require_open()) return 0;
  auto value = stored_key(key);
  succeed();
  if (!value) return 0;
  std::string c = ks::key_column(key);
  sqlite3_stmt* st = statement("SELECT count(*) FROM records WHERE " + c + " IS NOT NULL AND (" +
                               c + ", rowid) <= (?1, ?2)");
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
  if (rc != SQLITE_ROW) fail_sqlite(rc);
  else succeed();
  return n;
}

// Tells whether another record has the key value in buffer_. The current record is excluded, so
// rewriting it with its key unchanged is no duplicate; with current_ at 0 no record is excluded,
// as numbering starts at 1.
bool KeyedFile::duplicate(KeyIndex key) {
  if (!require_open()) return false;
  auto value = buffer_key(key);
  succeed();
  if (!value) return false;
  sqlite3_stmt* st = statement("SELECT 1 FROM records WHERE " + ks::key_column(key) +
                               " = ?1 AND rowid <> ?2 LIMIT 1");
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

}  // namespace platform
