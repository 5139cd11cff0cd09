// Record layouts, declarations and month numbering.
#include <gtest/gtest.h>

#include "frame/records.h"
#include "support/temp_folder.h"

using namespace drav;

namespace {

TEST(MonthNumbering, YearAndName) {
  struct Case {
    std::int32_t number;
    std::int32_t year;
    const char* name;
  } cases[] = {{1, 1965, "Jan"},  {12, 1965, "Dec"}, {13, 1966, "Jan"}, {24, 1966, "Dec"},
               {64, 1970, "Apr"}, {73, 1971, "Jan"}, {738, 2026, "Jun"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MonthYear(c.number), c.year) << c.number;
    EXPECT_EQ(MonthName(c.number), c.name) << c.number;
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
    bool create, reclaim;
  } cases[] = {
      {&DravDataDeclaration, "DRAVDATA", "DRAVDATA.DAT", 44, 13, 2, false, true},
      {&WhatIfDeclaration, "WHATIF", "WHATIF.DAT", 44, 13, 2, true, false},
      {&SetupsDeclaration, "SETUPS", "SETUPS.DAT", 15, 6, 0, true, false},
      {&SayingsDeclaration, "SAYINGS", "SAYINGS.DAT", 188, 4, 1, true, false},
      {&DataFileDeclaration, "DATAFILE", "DATAFILE.DAT", 72, 11, 0, true, false},
  };
  for (const Case& c : cases) {
    const platform::RecordDeclaration& d = *c.declaration;
    EXPECT_EQ(platform::declaration_fault(d), "") << c.label;
    EXPECT_EQ(d.label, c.label);
    EXPECT_EQ(d.file_name, c.file_name);
    EXPECT_EQ(d.record_size, c.size) << c.label;
    EXPECT_EQ(d.fields.size(), c.fields) << c.label;
    EXPECT_EQ(d.keys.size(), c.keys) << c.label;
    EXPECT_EQ(d.create, c.create) << c.label;
    EXPECT_EQ(d.reclaim, c.reclaim) << c.label;
    std::size_t end = 0;
    for (const auto& f : d.fields) {
      EXPECT_EQ(f.offset, end) << c.label << " " << f.name;  // packed, in order
      end = f.offset + f.size;
    }
    EXPECT_EQ(end, c.size) << c.label;
  }
  // The offsets the data model gives.
  const auto& m = DravDataDeclaration;
  EXPECT_EQ(m.fields[*platform::find_field(m, "DRA:MON")].offset, 12u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "CPI")].offset, 28u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "SPDIVM")].offset, 34u);
  EXPECT_EQ(m.fields[*platform::find_field(m, "GOLD")].offset, 40u);
  EXPECT_EQ(SayingsDeclaration.fields[1].offset, 62u);
  EXPECT_EQ(platform::key_full_name(DravDataDeclaration, DraKRNumber), "DRA:K_RNUMBER");
  EXPECT_EQ(platform::key_full_name(SayingsDeclaration, SayKNumber), "SAY:KNUMBER");
  EXPECT_EQ(platform::field_full_name(SayingsDeclaration, SayingsDeclaration.keys[SayKNumber].field), "SAY:NUMBER");
  // Same layout, other file: the stored declarations differ.
  EXPECT_NE(platform::declaration_text(DravDataDeclaration), platform::declaration_text(WhatIfDeclaration));
}

TEST(Records, MonthlyFileRoundTripAndHighestMonth) {
  drav_test::TempFolder folder(true);
  // DRAVDATA has no CREATE attribute: tests make it through a twin that has.
  platform::RecordDeclaration creatable = DravDataDeclaration;
  creatable.create = true;
  MonthlyRecord scratch{};
  platform::KeyedFile maker(creatable, scratch);
  ASSERT_EQ(DravData.create(), 54);
  ASSERT_EQ(maker.create(), 0);

  ASSERT_EQ(DravData.open(), 0);
  for (std::int32_t n : {1, 2, 3}) {
    DravData.clear();
    Dra.NUMBER = n;
    Dra.RNUMBER = -n;
    Dra.YEAR = MonthYear(n);
    Dra.MON.assign_cut(MonthName(n));
    ASSERT_EQ(Dra.S_P500.store(platform::Real(84) + n), platform::StoreStatus::ok);
    ASSERT_EQ(DravData.add(), 0);
  }
  DravData.clear(platform::ClearTo::High);
  DravData.set_key_at(DraKNumber);
  ASSERT_EQ(DravData.previous(), 0);
  EXPECT_EQ(Dra.NUMBER, 3);
  EXPECT_EQ(Dra.MON.view(), "Mar");
  EXPECT_EQ(Dra.S_P500.scaled(), 8700);
  DravData.set_key(DraKRNumber);
  ASSERT_EQ(DravData.next(), 0);
  EXPECT_EQ(Dra.NUMBER, 3);  // newest first
  ASSERT_EQ(DravData.close(), 0);
}

TEST(Records, ClearingTheBuffers) {
  Set.GOLD = 10;
  Set.DESTINATION.assign_cut("FILE");
  Say.NUMBER = 7;
  Setups.clear(platform::ClearTo::High);
  EXPECT_EQ(Set.GOLD, 32767);
  ClearKeyedRecordBuffers();
  EXPECT_EQ(Set.GOLD, 0);
  EXPECT_EQ(Set.DESTINATION.raw(), "      ");
  EXPECT_EQ(Say.NUMBER, 0);
  EXPECT_TRUE(Say.LINE3.empty());
  EXPECT_EQ(Dra.GOLD.scaled(), 0);
}

}  // namespace
