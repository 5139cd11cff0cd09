// Record declarations: what the file drivers know of a file's record.
//
// A declaration names the file (label and DOS file name), its field prefix,
// the fields of its record buffer in order with their type, byte offset, size
// and decimal places, its keys and its attributes. The drivers work on the
// buffer as bytes through the declaration: they read key values from it and
// clear it, whole or one field.
//
// Field types and their bytes in the buffer:
//   Long     4-byte signed integer, native byte order
//   Short    2-byte signed integer
//   Byte     1-byte unsigned integer
//   String   `size` characters, blank padded
//   Decimal  packed BCD of 2 * size - 1 digits, `places` after the point
//            (high nibble of byte 0 the sign, then digits high nibble first)
//   Real     8-byte double
// Keys have one ascending component on a Long, Short or Byte field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FieldType { kLong, kShort, kByte, kString, kDecimal, kReal };

struct FieldDeclaration {
  std::string name;  // without prefix, e.g. "NUMBER"
  FieldType type;
  std::size_t offset;
  std::size_t size;
  int places = 0;  // Decimal only
};

struct KeyDeclaration {
  std::string name;   // without prefix, e.g. "K_NUMBER"
  std::size_t field;  // index into the field list
  bool unique = true;
  bool optional = true;  // a record whose key value is 0 is not in the key
};

struct RecordDeclaration {
  std::string label;      // e.g. "CUSTOMER"
  std::string file_name;  // DOS file name in the current directory, e.g. "CUSTOMER.DAT"
  std::string prefix;     // e.g. "CUS"
  std::size_t record_size = 0;
  std::vector<FieldDeclaration> fields;
  std::vector<KeyDeclaration> keys;
  bool create = false;   // the program may create the file anew
  bool reclaim = false;  // a deleted record's number is reused by the next ADD
  // Scratch data that the program empties when it starts: CREATE makes the
  // file without durable syncs (a crash may lose the new file, never
  // another). Its later writes are durable as for any file.
  bool scratch = false;
};

// Index of a key within RecordDeclaration::keys.
using KeyIndex = std::size_t;

// What CLEAR fills with: blanks and zeros, or highest values (every decimal
// digit 9, every string byte FFh, integers and reals at their maximum).
enum class ClearTo { kLow, kHigh };

// An empty string when the declaration is sound (fields inside the record,
// in order and not overlapping, sizes fitting their type, keys on integer
// fields); else what is wrong.
std::string declaration_fault(const RecordDeclaration& declaration);

// The stored form of a declaration: label, record size, fields and keys in
// order. Two files have the same record layout exactly when these agree.
std::string declaration_text(const RecordDeclaration& declaration);

// True when `text` is the stored form of a sound declaration (of any
// layout): a stored text that is not is damaged, one that is differs.
bool is_declaration_text(std::string_view text);

// True when every Decimal field of `record` holds only digits 0-9 in its
// digit nibbles (any sign nibble).
bool decimals_are_valid(const RecordDeclaration& declaration, std::span<const std::byte> record);

// "PREFIX:NAME" of a field or key.
std::string field_full_name(const RecordDeclaration& declaration, std::size_t field);
std::string key_full_name(const RecordDeclaration& declaration, KeyIndex key);

// Index of the field with this name (with or without prefix, any case).
std::optional<std::size_t> find_field(const RecordDeclaration& declaration, std::string_view name);

// Value of an integer field (Long, Short, Byte) in the buffer.
std::int64_t integer_field_value(const RecordDeclaration& declaration, std::size_t field,
                                 std::span<const std::byte> buffer);

// CLEAR of the whole buffer or of one field.
void clear_record(const RecordDeclaration& declaration, std::span<std::byte> buffer, ClearTo to);
void clear_field(const RecordDeclaration& declaration, std::size_t field,
                 std::span<std::byte> buffer, ClearTo to);

}  // namespace platform
