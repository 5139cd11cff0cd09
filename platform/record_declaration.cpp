/*
 * Checks record layouts, turns them into stored text and back, and reads or clears the bytes they
 * describe. Writing and reading share type_name and the PREFIX:NAME form, so declaration_text and
 * the parsers add_field and add_key must change together. Reading rebuilds a RecordDeclaration
 * line by line, then accepts the text if writing it again gives the same bytes. The buffer
 * functions use the declaration's offsets as they are, so it must have passed declaration_fault
 * first.
 */
#include "platform/record_declaration.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace platform {
namespace {

// These words are part of the stored text: declaration_text writes them and add_field compares
// against them exactly, so renaming one makes texts stored earlier unreadable.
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

// add_field looks a type word up in this list, so a new FieldType must be added here as well as in
// type_name to be read back.
constexpr FieldType kFieldTypes[] = {FieldType::kLong,   FieldType::kShort,   FieldType::kByte,
                                     FieldType::kString, FieldType::kDecimal, FieldType::kReal};

// Keeps empty parts, so a doubled blank shows up as an extra word. Empty text gives one empty
// part, which is why callers may use element 0 unchecked. The parts are views and live no longer
// than the text.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Splits "PREFIX:NAME" and checks the prefix against the one seen first.
std::optional<std::string_view> bare_name(std::string_view full_name, std::string& prefix,
                                          bool& prefix_seen) {
  const std::size_t colon = full_name.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view own = full_name.substr(0, colon);
  // A flag rather than prefix.empty() marks the first name, because an empty prefix (":NAME") is
  // accepted and later names must match that too.
  if (!prefix_seen) {
    prefix = own;
    prefix_seen = true;
  } else if (own != prefix) {
    return std::nullopt;
  }
  return full_name.substr(colon + 1);
}

// A field line's words after "field": name, type, offset, size, places.
bool add_field(RecordDeclaration& d, const std::vector<std::string_view>& words,
               bool& prefix_seen) {
  if (words.size() != 6) return false;
  const auto name = bare_name(words[1], d.prefix, prefix_seen);
  const auto offset = parse_number<std::size_t>(words[3]);
  const auto size = parse_number<std::size_t>(words[4]);
  const auto places = parse_number<int>(words[5]);
  const auto* type = std::find_if(std::begin(kFieldTypes), std::end(kFieldTypes),
                                  [&](FieldType t) { return words[2] == type_name(t); });
  if (!name || !offset || !size || !places || type == std::end(kFieldTypes)) return false;
  d.fields.push_back({std::string(*name), *type, *offset, *size, *places});
  return true;
}

// A key line's words after "key": name, field, then "unique" and "optional"
// when set.
bool add_key(RecordDeclaration& d, const std::vector<std::string_view>& words, bool& prefix_seen) {
  if (words.size() < 3 || words.size() > 5) return false;
  const auto name = bare_name(words[1], d.prefix, prefix_seen);
  // The field must already be in d, so a key line has to follow the line of its field.
  const auto field = find_field(d, words[2]);
  if (!name || !field) return false;
  KeyDeclaration key{std::string(*name), *field, false, false};
  for (std::size_t i = 3; i < words.size(); ++i) {
    if (words[i] == "unique") key.unique = true;
    else if (words[i] == "optional") key.optional = true;
    else return false;
  }
  d.keys.push_back(key);
  return true;
}

// Copies exactly sizeof(T) bytes, so T must be as wide as the field; memcpy also allows an offset
// that is not aligned for T.
template <class T>
void put(std::span<std::byte> buffer, std::size_t offset, T value) {
  std::memcpy(buffer.data() + offset, &value, sizeof value);
}

}  // namespace

std::string declaration_fault(const RecordDeclaration& d) {
  if (d.label.empty() || d.file_name.empty()) return "label and file name are required";
  // First byte after the previous field. With end at 6, offset 6 passes, 8 leaves a gap and 5
  // overlaps.
  std::size_t end = 0;
  for (const FieldDeclaration& f : d.fields) {
    if (f.name.empty()) return "a field has no name";
    if (f.offset < end) return "field " + f.name + " overlaps the one before";
    if (f.size == 0 || f.offset + f.size > d.record_size)
      return "field " + f.name + " is outside the record";
    std::size_t want = fixed_size(f.type);
    if (want != 0 && f.size != want) return "field " + f.name + " has the wrong size for its type";
    // A packed field of 5 bytes has 2 * 5 - 1 = 9 digits, so 0 to 9 places pass. Size 0 was
    // refused above, so the subtraction cannot wrap.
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

// Leaves out file_name, create, reclaim and scratch, so changing those keeps the stored text
// equal. A key's field is looked up with at(), which throws std::out_of_range if the index names
// no field.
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

bool is_declaration_text(std::string_view text) {
  if (text.empty() || text.back() != '\n') return false;
  const std::vector<std::string_view> lines = split(text.substr(0, text.size() - 1), '\n');
  const std::vector<std::string_view> head = split(lines[0], ' ');
  if (head.size() != 2) return false;
  RecordDeclaration d;
  d.label = head[0];
  d.file_name = d.label;  // not stored; any name will do
  const auto record_size = parse_number<std::size_t>(head[1]);
  if (!record_size) return false;
  d.record_size = *record_size;
  bool prefix_seen = false;
  // Parsing is looser than the stored form: an offset written 08 reads as 8. The final comparison
  // catches this, since declaration_text writes 8 and the texts then differ.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string_view> words = split(lines[i], ' ');
    const bool added = words[0] == "field" ? add_field(d, words, prefix_seen)
                       : words[0] == "key" ? add_key(d, words, prefix_seen)
                                           : false;
    if (!added) return false;
  }
  // Only the exact text this declaration stores is readable.
  return declaration_fault(d).empty() && declaration_text(d) == text;
}

// The record must reach the end of its last Decimal field, as bytes are indexed without a length
// test. In a first byte of 1Ah the 1 passes as the sign, but the low nibble A fails.
bool decimals_are_valid(const RecordDeclaration& d, std::span<const std::byte> record) {
  for (const FieldDeclaration& f : d.fields) {
    if (f.type != FieldType::kDecimal) continue;
    for (std::size_t i = 0; i < f.size; ++i) {
      const auto byte = std::to_integer<unsigned>(record[f.offset + i]);
      // The high nibble of the first byte is the sign.
      if ((i > 0 && (byte >> 4) > 9) || (byte & 0x0F) > 9) return false;
    }
  }
  return true;
}

std::string field_full_name(const RecordDeclaration& d, std::size_t field) {
  return d.prefix + ":" + d.fields.at(field).name;
}

std::string key_full_name(const RecordDeclaration& d, KeyIndex key) {
  return d.prefix + ":" + d.keys.at(key).name;
}

// With prefix CUS, both "number" and "cus:number" find NUMBER. If two fields share a name, the
// first one wins.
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

// Long and Short are read signed, Byte as 0 to 255. Other types give 0, which a caller cannot tell
// from a stored 0, so the type must be known beforehand.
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
      // The int16_t(0) keeps both branches 16 bits wide; with a plain 0 the result would be int
      // and put would write four bytes, running past the field.
      put(buffer, f.offset, high ? std::numeric_limits<std::int16_t>::max() : std::int16_t(0));
      break;
    case FieldType::kByte: buffer[f.offset] = high ? std::byte{0xFF} : std::byte{0}; break;
    case FieldType::kString:
      std::fill_n(buffer.data() + f.offset, f.size, high ? std::byte{0xFF} : std::byte{' '});
      break;
    case FieldType::kDecimal:
      // Positive sign nibble; all digits 0 or 9.
      std::fill_n(buffer.data() + f.offset, f.size, high ? std::byte{0x99} : std::byte{0});
      // The fill left 9 in the sign nibble; this resets it to 0 and keeps the first digit. Three
      // bytes become 09 99 99, which is +99999.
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
  // Must follow the fill, whose bytes do not suit all types: strings need blanks when cleared low,
  // and a Long of four FFh bytes would be -1, not the maximum.
  for (std::size_t i = 0; i < d.fields.size(); ++i) clear_field(d, i, buffer, to);
}

}  // namespace platform
