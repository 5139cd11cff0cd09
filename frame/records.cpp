/*
 * Describes the five data files to the platform layer and defines the global buffers and file
 * objects that the rest of the program shares. Each declaration repeats its struct's layout as
 * offsets and byte widths, so a struct and its field list must be changed together. The
 * definitions run from declarations through buffers to files, because each file object is
 * constructed from the first two.
 */
#include "frame/records.h"

#include <cstddef>

namespace drav {
namespace {

using platform::FieldType;
using platform::RecordDeclaration;

// Serves both monthly files, so a field added here changes the stored layout of both.
RecordDeclaration monthly(const char* label, const char* file_name, const char* prefix, bool create,
                          bool reclaim) {
  RecordDeclaration d;
  d.label = label;
  d.file_name = file_name;
  d.prefix = prefix;
  d.record_size = sizeof(MonthlyRecord);
  // For decimals the last two numbers are bytes and decimal places: seven digits take 4 bytes,
  // five digits take 3. The decimals follow MON without a gap: 15 + 4 + 7 x 3 = 40, where GOLD
  // starts, and its 4 bytes end the record at 44.
  d.fields = {
      {"NUMBER", FieldType::kLong, offsetof(MonthlyRecord, NUMBER), 4},
      {"RNUMBER", FieldType::kLong, offsetof(MonthlyRecord, RNUMBER), 4},
      {"YEAR", FieldType::kLong, offsetof(MonthlyRecord, YEAR), 4},
      {"MON", FieldType::kString, offsetof(MonthlyRecord, MON), 3},
      {"S_P500", FieldType::kDecimal, offsetof(MonthlyRecord, S_P500), 4, 2},
      {"PRIME", FieldType::kDecimal, offsetof(MonthlyRecord, PRIME), 3, 2},
      {"TBILL", FieldType::kDecimal, offsetof(MonthlyRecord, TBILL), 3, 2},
      {"TBOND", FieldType::kDecimal, offsetof(MonthlyRecord, TBOND), 3, 2},
      {"CPI", FieldType::kDecimal, offsetof(MonthlyRecord, CPI), 3, 2},
      {"UNEMP", FieldType::kDecimal, offsetof(MonthlyRecord, UNEMP), 3, 2},
      {"SPDIVM", FieldType::kDecimal, offsetof(MonthlyRecord, SPDIVM), 3, 2},
      {"SPPEM", FieldType::kDecimal, offsetof(MonthlyRecord, SPPEM), 3, 2},
      {"GOLD", FieldType::kDecimal, offsetof(MonthlyRecord, GOLD), 4, 2},
  };
  // The number beside each name is the key field's place in the list above. The order of the keys
  // must match the key constants in the header. RNUMBER is the negated number, so ascending order
  // puts month 300 (-300) before month 299 (-299).
  d.keys = {{"K_NUMBER", 0}, {"K_RNUMBER", 1}};
  d.create = create;
  d.reclaim = reclaim;
  return d;
}

RecordDeclaration setups() {
  RecordDeclaration d;
  d.label = "SETUPS";
  d.file_name = "SETUPS.DAT";
  d.prefix = "SET";
  d.record_size = sizeof(SettingsRecord);
  // Four shorts and 1 + 6 characters make 15 bytes; without packing, the alignment of the shorts
  // would pad the record to 16.
  d.fields = {
      {"GOLD", FieldType::kShort, offsetof(SettingsRecord, GOLD), 2},
      {"STOCKS", FieldType::kShort, offsetof(SettingsRecord, STOCKS), 2},
      {"BONDS", FieldType::kShort, offsetof(SettingsRecord, BONDS), 2},
      {"ZERO", FieldType::kShort, offsetof(SettingsRecord, ZERO), 2},
      {"OSCREEN", FieldType::kString, offsetof(SettingsRecord, OSCREEN), 1},
      {"DESTINATION", FieldType::kString, offsetof(SettingsRecord, DESTINATION), 6},
  };
  d.create = true;
  return d;
}

RecordDeclaration sayings() {
  RecordDeclaration d;
  d.label = "SAYINGS";
  d.file_name = "SAYINGS.DAT";
  d.prefix = "SAY";
  d.record_size = sizeof(SayingRecord);
  d.fields = {
      {"LINE1", FieldType::kString, offsetof(SayingRecord, LINE1), 62},
      {"NUMBER", FieldType::kShort, offsetof(SayingRecord, NUMBER), 2},
      {"LINE2", FieldType::kString, offsetof(SayingRecord, LINE2), 62},
      {"LINE3", FieldType::kString, offsetof(SayingRecord, LINE3), 62},
  };
  // Field 1 is NUMBER, which stands second in this record, after LINE1.
  d.keys = {{"KNUMBER", 1}};
  d.create = true;
  return d;
}

RecordDeclaration datafile() {
  RecordDeclaration d;
  d.label = "DATAFILE";
  d.file_name = "DATAFILE.DAT";
  d.prefix = "DFL";
  d.record_size = sizeof(ExportRecord);
  // Every field is text, 5 + 4 + 9 x 7 = 72 bytes in all. The order differs from the monthly
  // record, so values have to be carried over by name, not by position.
  d.fields = {
      {"YEAR", FieldType::kString, offsetof(ExportRecord, YEAR), 5},
      {"MON", FieldType::kString, offsetof(ExportRecord, MON), 4},
      {"S_P500", FieldType::kString, offsetof(ExportRecord, S_P500), 7},
      {"PRIME", FieldType::kString, offsetof(ExportRecord, PRIME), 7},
      {"TBILL", FieldType::kString, offsetof(ExportRecord, TBILL), 7},
      {"TBOND", FieldType::kString, offsetof(ExportRecord, TBOND), 7},
      {"SPDIVM", FieldType::kString, offsetof(ExportRecord, SPDIVM), 7},
      {"SPPEM", FieldType::kString, offsetof(ExportRecord, SPPEM), 7},
      {"GOLD", FieldType::kString, offsetof(ExportRecord, GOLD), 7},
      {"CPI", FieldType::kString, offsetof(ExportRecord, CPI), 7},
      {"UNEMP", FieldType::kString, offsetof(ExportRecord, UNEMP), 7},
  };
  d.create = true;
  return d;
}

}  // namespace

// Declarations come before the files that refer to them (same unit, so they
// are initialised first).
const RecordDeclaration DravDataDeclaration =
    monthly("DRAVDATA", "DRAVDATA.DAT", "DRA", false, true);
// WHATIF is scratch: re-created empty at every start.
const RecordDeclaration WhatIfDeclaration = [] {
  RecordDeclaration d = monthly("WHATIF", "WHATIF.DAT", "WHA", true, false);
  d.scratch = true;
  return d;
}();
const RecordDeclaration SetupsDeclaration = setups();
const RecordDeclaration SayingsDeclaration = sayings();
const RecordDeclaration DataFileDeclaration = datafile();

MonthlyRecord Dra;
MonthlyRecord Wha;
SettingsRecord Set;
SayingRecord Say;
ExportRecord Dfl;

// DravData and WhatIf have buffers of the same type, so the compiler would not notice if the two
// were exchanged.
platform::KeyedFile DravData(DravDataDeclaration, Dra);
platform::KeyedFile WhatIf(WhatIfDeclaration, Wha);
platform::KeyedFile Setups(SetupsDeclaration, Set);
platform::KeyedFile Sayings(SayingsDeclaration, Say);
platform::TextFile DataFile(DataFileDeclaration, Dfl);

// Dfl, the line buffer of the text file, is not touched here.
void ClearKeyedRecordBuffers() {
  DravData.clear();
  WhatIf.clear();
  Setups.clear();
  Sayings.clear();
}

}  // namespace drav
