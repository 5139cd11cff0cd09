// Record layouts, declarations and month numbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/records.h"
#include "support/monthly_file.h"
#include "support/temp_folder.h"

using namespace drav;

namespace {

// Checks the record layer under the data files: month numbers to years and names and back, the
// declared layout of five files, ordered reads of the monthly file, and the clearing of the
// buffers. File objects such as DravData and Setups work through global record buffers such as Dra
// and Set, so a test fills the buffer, calls the file and reads the result from the same buffer.
// The expected layouts are stated here and not taken from the declarations, so that a changed
// offset, size or key shows as a failure.
TEST(MonthNumbering, YearAndName) {
  struct Case {
    // Month 1 is January 1965. Zero and negative numbers run on backwards from there, so 0 is
    // December 1964 and -12 is December 1963.
    std::int32_t number;
    std::int32_t year;
    const char* name;
  } cases[] = {{1, 1965, "Jan"},  {12, 1965, "Dec"},  {13, 1966, "Jan"},  {24, 1966, "Dec"},
               {64, 1970, "Apr"}, {73, 1971, "Jan"},  {738, 2026, "Jun"}, {0, 1964, "Dec"},
               {-1, 1964, "Nov"}, {-11, 1964, "Jan"}, {-12, 1963, "Dec"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MonthYear(c.number), c.year) << c.number;
    EXPECT_EQ(MonthName(c.number), c.name) << c.number;
    // The remainder must not be negative. For -12, the modulus of -13 by 12 has to be 11, and
    // adding 1 gives December; the % operator of C++ would give -1 and so month 0.
    EXPECT_EQ(MonthNumber(c.year, int(platform::mod_long(c.number - 1, 12)) + 1), c.number);
  }
}

TEST(Records, DeclarationsMatchTheLayouts) {
  struct Case {
    const platform::RecordDeclaration* declaration;
    const char* label;
    const char* file_name;
    std::size_t size;
    std::size_t fields;
    std::size_t keys;
    bool create, reclaim, scratch;
  } cases[] = {
      {&DravDataDeclaration, "DRAVDATA", "DRAVDATA.DAT", 44, 13, 2, false, true, false},
      {&WhatIfDeclaration, "WHATIF", "WHATIF.DAT", 44, 13, 2, true, false, true},
      {&SetupsDeclaration, "SETUPS", "SETUPS.DAT", 15, 6, 0, true, false, false},
      {&SayingsDeclaration, "SAYINGS", "SAYINGS.DAT", 188, 4, 1, true, false, false},
      {&DataFileDeclaration, "DATAFILE", "DATAFILE.DAT", 72, 11, 0, true, false, false},
  };
  for (const Case& c : cases) {
    const platform::RecordDeclaration& d = *c.declaration;
    // An empty text means that the declaration has no fault.
    EXPECT_EQ(platform::declaration_fault(d), "") << c.label;
    EXPECT_EQ(d.label, c.label);
    EXPECT_EQ(d.file_name, c.file_name);
    EXPECT_EQ(d.record_size, c.size) << c.label;
    EXPECT_EQ(d.fields.size(), c.fields) << c.label;
    EXPECT_EQ(d.keys.size(), c.keys) << c.label;
    EXPECT_EQ(d.create, c.create) << c.label;
    EXPECT_EQ(d.reclaim, c.reclaim) << c.label;
    EXPECT_EQ(d.scratch, c.scratch) << c.label;  // only WHATIF is created without syncs
    // Each field must start where the one before ended, and the last must end at the record size,
    // so there are no gaps and no spare bytes. For SAYINGS the ends run 62, 64, 126 and 188.
    std::size_t end = 0;
    for (const auto& f : d.fields) {
      EXPECT_EQ(f.offset, end) << c.label << " " << f.name;  // packed, in order
      end = f.offset + f.size;
    }
    EXPECT_EQ(end, c.size) << c.label;
  }
  // The offsets the data model gives.
  const auto& m = DravDataDeclaration;
  // find_field takes the full name with its prefix, as here, or the bare field name, as in the
  // next lines.
  EXPECT_EQ(m.fields[*platform::find_field(m, "DRA:MON")].offset, 12u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "CPI")].offset, 28u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "SPDIVM")].offset, 34u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "GOLD")].offset, 40u);
  EXPECT_EQ(SayingsDeclaration.fields[1].offset, 62u);
  EXPECT_EQ(platform::key_full_name(DravDataDeclaration, DraKRNumber), "DRA:K_RNUMBER");
  EXPECT_EQ(platform::key_full_name(SayingsDeclaration, SayKNumber), "SAY:KNUMBER");
  EXPECT_EQ(
      platform::field_full_name(SayingsDeclaration, SayingsDeclaration.keys[SayKNumber].field),
      "SAY:NUMBER");
  // Same layout, other file: the stored declarations differ.
  EXPECT_NE(platform::declaration_text(DravDataDeclaration),
            platform::declaration_text(WhatIfDeclaration));
}

// Every field and key of the data files. The stored declaration is part of
// each user's data files: a difference here makes them open with 47.
TEST(Records, FieldsAndKeysOfEveryFile) {
  using platform::FieldType;
  struct Field {
    const char* name;
    FieldType type;
    std::size_t offset, size;
    int places;
  };
  // Serves both DRAVDATA and WHATIF, which have the same fields under different prefixes.
  const std::vector<Field> monthly = {
      {"NUMBER", FieldType::kLong, 0, 4, 0},     {"RNUMBER", FieldType::kLong, 4, 4, 0},
      {"YEAR", FieldType::kLong, 8, 4, 0},       {"MON", FieldType::kString, 12, 3, 0},
      {"S_P500", FieldType::kDecimal, 15, 4, 2}, {"PRIME", FieldType::kDecimal, 19, 3, 2},
      {"TBILL", FieldType::kDecimal, 22, 3, 2},  {"TBOND", FieldType::kDecimal, 25, 3, 2},
      {"CPI", FieldType::kDecimal, 28, 3, 2},    {"UNEMP", FieldType::kDecimal, 31, 3, 2},
      {"SPDIVM", FieldType::kDecimal, 34, 3, 2}, {"SPPEM", FieldType::kDecimal, 37, 3, 2},
      {"GOLD", FieldType::kDecimal, 40, 4, 2}};
  const std::vector<Field> settings = {
      {"GOLD", FieldType::kShort, 0, 2, 0},     {"STOCKS", FieldType::kShort, 2, 2, 0},
      {"BONDS", FieldType::kShort, 4, 2, 0},    {"ZERO", FieldType::kShort, 6, 2, 0},
      {"OSCREEN", FieldType::kString, 8, 1, 0}, {"DESTINATION", FieldType::kString, 9, 6, 0}};
  const std::vector<Field> sayings = {{"LINE1", FieldType::kString, 0, 62, 0},
                                      {"NUMBER", FieldType::kShort, 62, 2, 0},
                                      {"LINE2", FieldType::kString, 64, 62, 0},
                                      {"LINE3", FieldType::kString, 126, 62, 0}};
  std::vector<Field> export_line;
  // The export record has its own field order: CPI and UNEMP come last, while the monthly record
  // has them before SPDIVM.
  std::size_t offset = 0;
  for (const char* name : {"YEAR", "MON", "S_P500", "PRIME", "TBILL", "TBOND", "SPDIVM", "SPPEM",
                           "GOLD", "CPI", "UNEMP"}) {
    // The running offset tells which field this is: YEAR at 0 takes 5 bytes, MON at 5 takes 4, and
    // the nine values take 7 each. That gives 5 + 4 + 63 = 72, the record size of DATAFILE.
    const std::size_t size = offset == 0 ? 5 : offset == 5 ? 4 : 7;
    export_line.push_back({name, FieldType::kString, offset, size, 0});
    offset += size;
  }
  struct Case {
    const platform::RecordDeclaration& declaration;
    const char* prefix;
    const std::vector<Field>& fields;
    std::vector<std::string> keys;  // "KEY on FIELD", full names
  } cases[] = {
      {DravDataDeclaration,
       "DRA",
       monthly,
       {"DRA:K_NUMBER on DRA:NUMBER", "DRA:K_RNUMBER on DRA:RNUMBER"}},
      {WhatIfDeclaration,
       "WHA",
       monthly,
       {"WHA:K_NUMBER on WHA:NUMBER", "WHA:K_RNUMBER on WHA:RNUMBER"}},
      {SetupsDeclaration, "SET", settings, {}},
      {SayingsDeclaration, "SAY", sayings, {"SAY:KNUMBER on SAY:NUMBER"}},
      {DataFileDeclaration, "DFL", export_line, {}},
  };
  for (const Case& c : cases) {
    const platform::RecordDeclaration& d = c.declaration;
    EXPECT_EQ(d.prefix, c.prefix) << d.label;
    // An ASSERT, because the loop below indexes the declared fields by the expected count and
    // would run past a shorter list.
    ASSERT_EQ(d.fields.size(), c.fields.size()) << d.label;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      const Field& want = c.fields[i];
      const platform::FieldDeclaration& f = d.fields[i];
      EXPECT_EQ(f.name, want.name) << d.label << " field " << i;
      EXPECT_EQ(f.type, want.type) << d.label << " " << want.name;
      EXPECT_EQ(f.offset, want.offset) << d.label << " " << want.name;
      EXPECT_EQ(f.size, want.size) << d.label << " " << want.name;
      EXPECT_EQ(f.places, want.places) << d.label << " " << want.name;
    }
    std::vector<std::string> keys;
    for (platform::KeyIndex k = 0; k < d.keys.size(); ++k) {
      EXPECT_TRUE(d.keys[k].unique && d.keys[k].optional) << d.label;
      // Joining key and field into one text compares the names, the order of the keys and the
      // field each one sorts by in a single step. The order matters because a key is addressed by
      // its index.
      keys.push_back(platform::key_full_name(d, k) + " on " +
                     platform::field_full_name(d, d.keys[k].field));
    }
    EXPECT_EQ(keys, c.keys) << d.label;
  }
}

TEST(Records, MonthlyFileRoundTripAndHighestMonth) {
  drav_test::TempFolder folder(true);
  ASSERT_EQ(DravData.create(), 54);  // DRAVDATA has no CREATE attribute
  // The file's own create() refuses, so the helper makes the empty file that the rest of the test
  // opens.
  ASSERT_EQ(drav_test::CreateMonthlyFile(), 0);

  ASSERT_EQ(DravData.open(), 0);
  for (std::int32_t n : {1, 2, 3}) {
    drav_test::SetMonth(Dra, n);
    // Stores 85, 86 and 87 for months 1 to 3. With two decimal places, month 3 is read back below
    // as 8700.
    ASSERT_EQ(Dra.S_P500.store(platform::Real(84) + n), platform::StoreStatus::kOk);
    ASSERT_EQ(DravData.add(), 0);
  }
  // High values in the buffer place the position behind the last key entry, so previous() lands on
  // the highest month without the test knowing its number.
  DravData.clear(platform::ClearTo::kHigh);
  ASSERT_EQ(DravData.set_key_at(DraKNumber), 0);
  ASSERT_EQ(DravData.previous(), 0);
  EXPECT_EQ(Dra.NUMBER, 3);
  EXPECT_EQ(Dra.MON.view(), "Mar");
  EXPECT_EQ(Dra.S_P500.scaled(), 8700);
  // RNUMBER holds the negated month number in the monthly data, so ascending order starts at -3,
  // the newest month.
  ASSERT_EQ(DravData.set_key(DraKRNumber), 0);
  ASSERT_EQ(DravData.next(), 0);
  EXPECT_EQ(Dra.NUMBER, 3);  // newest first
  ASSERT_EQ(DravData.close(), 0);
}

TEST(Records, ClearingTheBuffers) {
  Set.GOLD = 10;
  Set.DESTINATION.assign_cut("FILE");
  Say.NUMBER = 7;
  // Clearing through the file object changes the global Set buffer; for a short field the high
  // value is 32767.
  Setups.clear(platform::ClearTo::kHigh);
  EXPECT_EQ(Set.GOLD, 32767);
  ClearKeyedRecordBuffers();
  EXPECT_EQ(Set.GOLD, 0);
  // A cleared string field is filled with blanks, here the six of DESTINATION, and not with zero
  // bytes.
  EXPECT_EQ(Set.DESTINATION.raw(), "      ");
  EXPECT_EQ(Say.NUMBER, 0);
  EXPECT_TRUE(Say.LINE3.empty());
  EXPECT_EQ(Dra.GOLD.scaled(), 0);
}

}  // namespace
