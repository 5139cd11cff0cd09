#include "platform/record_declaration.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {
namespace {

const char* type_name(FieldType type) {
  switch (type) {
    case FieldType::kLong: return "LONG";
    case FieldType::kShort: return "SHORT";
    case FieldType::kByte: return "BYTE";
    case FieldType::kString: return "STRING";
    case FieldType::kDecimal: return "DECIMAL";
    case FieldType::kReal: return "REAL";
  }
  return "?";
}

bool is_integer(FieldType type) {
  return type == FieldType::kLong || type == FieldType::kShort || type == FieldType::kByte;
}

std::size_t fixed_size(FieldType type) {
  switch (type) {
    case FieldType::kLong: return 4;
    case FieldType::kShort: return 2;
    case FieldType::kByte: return 1;
    case FieldType::kReal: return 8;
    default: return 0;
  }
}

bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

template <class T>
void put(std::span<std::byte> buffer, std::size_t offset, T value) {
  std::memcpy(buffer.data() + offset, &value, sizeof value);
}

}  // namespace

std::string declaration_fault(const RecordDeclaration& d) {
  if (d.label.empty() || d.file_name.empty()) return "label and file name are required";
  std::size_t end = 0;
  for (const FieldDeclaration& f : d.fields) {
    if (f.name.empty()) return "a field has no name";
    if (f.offset < end) return "field " + f.name + " overlaps the one before";
    if (f.size == 0 || f.offset + f.size > d.record_size)
      return "field " + f.name + " is outside the record";
    std::size_t want = fixed_size(f.type);
    if (want != 0 && f.size != want) return "field " + f.name + " has the wrong size for its type";
    if (f.type == FieldType::kDecimal &&
        (f.places < 0 || f.places > int(2 * f.size - 1) || f.size > 9))
      return "field " + f.name + " has impossible places";
    end = f.offset + f.size;
  }
  for (const KeyDeclaration& k : d.keys) {
    if (k.field >= d.fields.size()) return "key " + k.name + " names no field";
    if (!is_integer(d.fields[k.field].type)) return "key " + k.name + " is not on an integer field";
  }
  return "";
}

std::string declaration_text(const RecordDeclaration& d) {
  std::string text = d.label + " " + std::to_string(d.record_size) + "\n";
  for (std::size_t i = 0; i < d.fields.size(); ++i) {
    const FieldDeclaration& f = d.fields[i];
    text += "field " + field_full_name(d, i) + " " + type_name(f.type) + " " +
            std::to_string(f.offset) + " " + std::to_string(f.size) + " " +
            std::to_string(f.places) + "\n";
  }
  for (std::size_t i = 0; i < d.keys.size(); ++i) {
    const KeyDeclaration& k = d.keys[i];
    text += "key " + key_full_name(d, i) + " " + field_full_name(d, k.field) +
            (k.unique ? " unique" : "") + (k.optional ? " optional" : "") + "\n";
  }
  return text;
}

std::string field_full_name(const RecordDeclaration& d, std::size_t field) {
  return d.prefix + ":" + d.fields.at(field).name;
}

std::string key_full_name(const RecordDeclaration& d, KeyIndex key) {
  return d.prefix + ":" + d.keys.at(key).name;
}

std::optional<std::size_t> find_field(const RecordDeclaration& d, std::string_view name) {
  std::string_view bare = name;
  if (auto colon = name.find(':'); colon != std::string_view::npos) {
    if (!same_text(name.substr(0, colon), d.prefix)) return std::nullopt;
    bare = name.substr(colon + 1);
  }
  for (std::size_t i = 0; i < d.fields.size(); ++i)
    if (same_text(d.fields[i].name, bare)) return i;
  return std::nullopt;
}

std::int64_t integer_field_value(const RecordDeclaration& d, std::size_t field,
                                 std::span<const std::byte> buffer) {
  const FieldDeclaration& f = d.fields.at(field);
  const std::byte* p = buffer.data() + f.offset;
  switch (f.type) {
    case FieldType::kLong: {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldType::kShort: {
      std::int16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case FieldType::kByte: return std::to_integer<std::uint8_t>(*p);
    default: return 0;
  }
}

void clear_field(const RecordDeclaration& d, std::size_t field, std::span<std::byte> buffer,
                 ClearTo to) {
  const FieldDeclaration& f = d.fields.at(field);
  const bool high = to == ClearTo::kHigh;
  switch (f.type) {
    case FieldType::kLong:
      put(buffer, f.offset, high ? std::numeric_limits<std::int32_t>::max() : 0);
      break;
    case FieldType::kShort:
      put(buffer, f.offset, high ? std::numeric_limits<std::int16_t>::max() : std::int16_t(0));
      break;
    case FieldType::kByte: buffer[f.offset] = high ? std::byte{0xFF} : std::byte{0}; break;
    case FieldType::kString:
      std::fill_n(buffer.data() + f.offset, f.size, high ? std::byte{0xFF} : std::byte{' '});
      break;
    case FieldType::kDecimal:
      // Positive sign nibble; all digits 0 or 9.
      std::fill_n(buffer.data() + f.offset, f.size, high ? std::byte{0x99} : std::byte{0});
      if (high) buffer[f.offset] = std::byte{0x09};
      break;
    case FieldType::kReal: {
      // Bit patterns rather than arithmetic: no floating-point work here.
      std::uint64_t bits = high ? 0x7FEFFFFFFFFFFFFFull : 0;
      std::memcpy(buffer.data() + f.offset, &bits, 8);
      break;
    }
  }
}

void clear_record(const RecordDeclaration& d, std::span<std::byte> buffer, ClearTo to) {
  // Bytes between fields (none in a well-packed record): 0 or FFh.
  std::fill_n(buffer.data(), std::min(buffer.size(), d.record_size),
              to == ClearTo::kHigh ? std::byte{0xFF} : std::byte{0});
  for (std::size_t i = 0; i < d.fields.size(); ++i) clear_field(d, i, buffer, to);
}

}  // namespace platform
