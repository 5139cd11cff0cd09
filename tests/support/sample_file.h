// A small keyed-file declaration for driver tests: two unique optional keys
// on NUMBER and RNUMBER (= -NUMBER) and a text field.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/keyed_file.h"

namespace drav_test {

struct SampleRecord {
  std::int32_t NUMBER;
  std::int32_t RNUMBER;
  char NAME[8];
};
static_assert(sizeof(SampleRecord) == 16);

inline constexpr platform::KeyIndex kSampleNumberKey = 0;
inline constexpr platform::KeyIndex kSampleReverseKey = 1;

inline platform::RecordDeclaration sample_declaration(bool create = true, bool reclaim = false) {
  platform::RecordDeclaration d;
  d.label = "SAMPLE";
  d.file_name = "SAMPLE.DAT";
  d.prefix = "SAM";
  d.record_size = sizeof(SampleRecord);
  d.fields = {{"NUMBER", platform::FieldType::kLong, 0, 4},
              {"RNUMBER", platform::FieldType::kLong, 4, 4},
              {"NAME", platform::FieldType::kString, 8, 8}};
  d.keys = {{"K_NUMBER", 0}, {"K_RNUMBER", 1}};
  d.create = create;
  d.reclaim = reclaim;
  return d;
}

// Fills the buffer with month `n`: NUMBER n, RNUMBER -n, NAME "R<n>".
inline void fill_sample(SampleRecord& r, std::int32_t n) {
  r.NUMBER = n;
  r.RNUMBER = -n;
  std::memset(r.NAME, ' ', sizeof r.NAME);
  std::string name = "R" + std::to_string(n);
  std::memcpy(r.NAME, name.data(), name.size() < 8 ? name.size() : 8);
}

}  // namespace drav_test
