// Keyed-file driver: operations, orders, keys, error codes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "platform/keyed_file.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

using namespace platform;
using drav_test::fill_sample;
using drav_test::kSampleNumberKey;
using drav_test::kSampleReverseKey;
using drav_test::SampleRecord;

namespace {

// Drives a KeyedFile on files in a temporary folder and checks its codes, error texts, positions
// and record order. Tests either call make(), which builds, creates and opens the fixture's file,
// or build a KeyedFile of their own. The object works on the record buffer it was given: add()
// stores what the buffer holds and reads overwrite it, so key values are set again before each
// keyed call. The last error is state outside the object, and later operations replace it.
class KeyedFileTest : public testing::Test {
 protected:
  // A failed ASSERT returns from this helper only, so the calling test still runs on.
  void make(bool reclaim = false) {
    declaration = drav_test::sample_declaration(true, reclaim);
    file = std::make_unique<KeyedFile>(declaration, record);
    ASSERT_EQ(file->create(), 0);
    ASSERT_EQ(file->open(), 0);
  }
  // fill_sample gives NUMBER n and RNUMBER -n, so one call supplies both keys: add(3) enters 3 in
  // one and -3 in the other.
  void add(std::int32_t n) {
    fill_sample(record, n);
    ASSERT_EQ(file->add(), 0) << n;
  }
  // NUMBERs read by NEXT until it fails.
  std::vector<std::int32_t> read_forward() {
    std::vector<std::int32_t> seen;
    // eof() is asked before each NEXT, so an empty sequence returns no values; the break keeps a
    // failing NEXT from looping forever.
    while (!file->eof()) {
      if (file->next() != 0) break;
      seen.push_back(record.NUMBER);
    }
    return seen;
  }

  // Declared first and so destroyed last, after the KeyedFile that works inside it.
  drav_test::TempFolder folder{true};
  RecordDeclaration declaration;
  SampleRecord record{};
  // A pointer, because make() has to choose the declaration before the object is built, and the
  // reclaim test replaces it for each setting.
  std::unique_ptr<KeyedFile> file;
};

TEST_F(KeyedFileTest, OpenNeverCreatesAndNameFollowsState) {
  declaration = drav_test::sample_declaration();
  KeyedFile f(declaration, record);
  EXPECT_EQ(f.name(), "SAMPLE");
  // OPEN of a missing file fails with 2 and, as the checks below show, leaves nothing on disk.
  EXPECT_EQ(f.open(), 2);
  EXPECT_EQ(error_text(), "File Not Found");
  EXPECT_EQ(error_file(), "SAMPLE.DAT");
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.DAT"));
  EXPECT_EQ(f.name(), "SAMPLE");
  ASSERT_EQ(f.create(), 0);
  EXPECT_FALSE(f.is_open());  // CREATE leaves the file closed
  ASSERT_EQ(f.open(), 0);
  EXPECT_EQ(error_text(), "");
  EXPECT_EQ(f.name(), "SAMPLE.DAT");
  // A second OPEN on the same object is refused with 52 and does not close the file.
  EXPECT_EQ(f.open(), 52);
  EXPECT_EQ(error_text(), "File Already Open");
  EXPECT_TRUE(f.is_open());
}

TEST_F(KeyedFileTest, CreateNeedsTheAttribute) {
  declaration = drav_test::sample_declaration(/*create=*/false);
  KeyedFile f(declaration, record);
  EXPECT_EQ(f.create(), 54);
  EXPECT_EQ(error_text(), "No Create Attribute");
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.DAT"));
}

TEST_F(KeyedFileTest, ClosedFileOperationsGive37) {
  declaration = drav_test::sample_declaration();
  KeyedFile f(declaration, record);
  struct Case {
    const char* name;
    // Wraps calls of different return types as one that yields an error code.
    std::function<int()> call;
  } cases[] = {
      {"CLOSE", [&] { return f.close(); }},
      {"ADD", [&] { return f.add(); }},
      {"PUT", [&] { return f.put(); }},
      {"DELETE", [&] { return f.delete_record(); }},
      {"EMPTY", [&] { return f.empty(); }},
      {"GET key", [&] { return f.get_key(0); }},
      {"GET number", [&] { return f.get_number(1); }},
      {"SET", [&] { return f.set_file(); }},
      {"SET key", [&] { return f.set_key_at(0); }},
      {"NEXT", [&] { return f.next(); }},
      {"PREVIOUS", [&] { return f.previous(); }},
      {"RESET", [&] { return f.reset_file("1"); }},
      {"HOLD", [&] { return f.hold(4); }},
      {"POSITION",
       [&] {
         // The position is returned as text, so a failure shows only in error_code(); the count
         // and the duplicate test below are handled the same way.
         f.position_file();
         return error_code();
       }},
      {"RECORDS key",
       [&] {
         f.records_key(0);
         return error_code();
       }},
      {"DUPLICATE",
       [&] {
         f.duplicate(0);
         return error_code();
       }},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or a 37 left by the case before would pass for this one.
    set_file_error(0, "");
    EXPECT_EQ(c.call(), 37) << c.name;
    EXPECT_EQ(error_text(), "File Not Open") << c.name;
  }
}

TEST_F(KeyedFileTest, NameEofRecordsAndPointerLeaveTheCode) {
  make();
  add(1);
  // Fails on purpose to plant code 35, which the four queries below must leave in place.
  ASSERT_EQ(file->get_number(0), 35);
  file->name();
  file->eof();
  EXPECT_EQ(file->records_file(), 1);
  file->pointer_file();
  EXPECT_EQ(error_code(), 35);
  EXPECT_EQ(error_text(), "Record Not Found");
}

TEST_F(KeyedFileTest, EmptyFileSequences) {
  make();
  EXPECT_EQ(file->set_file(), 0);
  // Setting the order succeeds on an empty file; only the read that follows reports 33.
  EXPECT_TRUE(file->eof());
  EXPECT_EQ(file->next(), 33);
  EXPECT_EQ(error_text(), "Record Not Available");
  // The highest key value puts the position after any entry, where PREVIOUS would find the last
  // one if there were one.
  file->clear(ClearTo::kHigh);
  EXPECT_EQ(file->set_key_at(kSampleNumberKey), 0);
  EXPECT_EQ(file->previous(), 33);
  EXPECT_EQ(file->set_key(kSampleNumberKey), 0);
  EXPECT_TRUE(file->eof());
  EXPECT_TRUE(read_forward().empty());
}

TEST_F(KeyedFileTest, OrdersAndHighestValueSearch) {
  make();
  // The order 3, 1, 2 differs from both key orders, so each result shows which order was followed.
  for (int n : {3, 1, 2}) add(n);
  ASSERT_EQ(file->set_file(), 0);
  EXPECT_EQ(read_forward(), (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_EQ(file->next(), 33);
  ASSERT_EQ(file->set_key(kSampleNumberKey), 0);
  EXPECT_EQ(read_forward(), (std::vector<std::int32_t>{1, 2, 3}));
  // This key holds the negated numbers: ascending -3, -2, -1 reads as NUMBER 3, 2, 1.
  ASSERT_EQ(file->set_key(kSampleReverseKey), 0);
  EXPECT_EQ(read_forward(), (std::vector<std::int32_t>{3, 2, 1}));

  file->clear(ClearTo::kHigh);
  ASSERT_EQ(file->set_key_at(kSampleNumberKey), 0);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 3);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 2);

  // SET_KEY_AT on a value between entries: NEXT the first above, PREVIOUS the last below.
  record.NUMBER = 2;
  // 2 is itself stored here, and both NEXT and PREVIOUS return that entry first. The position is
  // set anew before trying the other direction.
  ASSERT_EQ(file->set_key_at(kSampleNumberKey), 0);
  ASSERT_EQ(file->next(), 0);
  EXPECT_EQ(record.NUMBER, 2);
  record.NUMBER = 2;
  ASSERT_EQ(file->set_key_at(kSampleNumberKey), 0);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 2);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 1);
  EXPECT_EQ(file->previous(), 33);
  EXPECT_EQ(record.NUMBER, 1);  // buffer and current record unchanged

  ASSERT_EQ(file->set_file(), 0);
  // PREVIOUS straight after SET starts from the end of the file.
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 2);  // the last in file order
  // The argument is a record number, not a key value: record 2 was the second added and holds
  // NUMBER 1.
  ASSERT_EQ(file->set_file_at(2), 0);
  ASSERT_EQ(file->next(), 0);
  EXPECT_EQ(record.NUMBER, 1);
}

TEST_F(KeyedFileTest, DuplicatesOnEitherKey) {
  make();
  add(1);
  add(2);
  struct Case {
    const char* what;
    // Records 1 and 2 already hold the keys 1, -1 and 2, -2. The refused rows store nothing, so 7
    // is still free when the last row adds it.
    std::int32_t number, reverse;
    bool dup_number, dup_reverse;
  } cases[] = {
      {"both keys taken", 1, -1, true, true},
      {"NUMBER taken", 2, -7, true, false},
      {"RNUMBER taken", 7, -2, false, true},
      {"neither", 7, -7, false, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(file->get_number(0), 35);  // no current record: the test is for an ADD
    fill_sample(record, c.number);
    record.RNUMBER = c.reverse;
    EXPECT_EQ(file->duplicate(kSampleNumberKey), c.dup_number) << c.what;
    EXPECT_EQ(file->duplicate(kSampleReverseKey), c.dup_reverse) << c.what;
    int code = file->add();
    // The conditional applies to the whole || expression: one taken key is enough for 40.
    EXPECT_EQ(code, c.dup_number || c.dup_reverse ? 40 : 0) << c.what;
    if (code == 40) {
      EXPECT_EQ(error_text(), "Creates Duplicate Key");
    }
  }
  // The two records added first and the one row with neither key taken.
  EXPECT_EQ(file->records_file(), 3);

  // PUT onto another record's key value.
  record.NUMBER = 1;
  ASSERT_EQ(file->get_key(kSampleNumberKey), 0);
  EXPECT_FALSE(file->duplicate(kSampleNumberKey));  // its own value
  record.NUMBER = 2;
  // Record 1 is still current, so the value 2 belongs to another record.
  EXPECT_TRUE(file->duplicate(kSampleNumberKey));
  EXPECT_EQ(file->put(), 40);
  record.NUMBER = 1;
  ASSERT_EQ(file->get_key(kSampleNumberKey), 0);
  EXPECT_EQ(record.RNUMBER, -1);  // the failed PUT changed nothing
}

TEST_F(KeyedFileTest, ZeroValuesStayOutOfOptionalKeys) {
  make();
  add(1);
  // Zero negated is still zero, so this record is left out of both keys.
  fill_sample(record, 0);
  ASSERT_EQ(file->add(), 0);
  fill_sample(record, 0);
  ASSERT_EQ(file->add(), 0);  // two zeros are no duplicate
  EXPECT_EQ(file->records_file(), 3);
  EXPECT_EQ(file->records_key(kSampleNumberKey), 1);
  // The current record has no entry in this key, hence an empty position and pointer 0 although
  // the record exists.
  EXPECT_EQ(file->position_key(kSampleNumberKey), "");
  EXPECT_EQ(file->pointer_key(kSampleNumberKey), 0);
  record.NUMBER = 0;
  EXPECT_EQ(file->get_key(kSampleNumberKey), 35);
  ASSERT_EQ(file->set_key(kSampleNumberKey), 0);
  EXPECT_EQ(read_forward(), (std::vector<std::int32_t>{1}));
  ASSERT_EQ(file->set_file(), 0);
  // File order does not depend on the keys, so the two zero records are read too.
  EXPECT_EQ(read_forward(), (std::vector<std::int32_t>{1, 0, 0}));
}

TEST_F(KeyedFileTest, GetNumberZeroLeavesNoCurrentRecord) {
  make();
  add(5);
  // Number 0 matches no record and drops the current one, so PUT and DELETE below give 33.
  EXPECT_EQ(file->get_number(0), 35);
  EXPECT_EQ(file->position_file(), "");
  EXPECT_EQ(file->position_key(kSampleNumberKey), "");
  EXPECT_EQ(file->pointer_file(), 0);
  EXPECT_EQ(file->put(), 33);
  EXPECT_EQ(file->delete_record(), 33);
  EXPECT_EQ(file->get_number(2), 35);
  ASSERT_EQ(file->get_number(1), 0);
  EXPECT_EQ(record.NUMBER, 5);
  EXPECT_EQ(file->position_file(), "1");
  // A key position is the key value and the record number, while a file position is the number
  // alone.
  EXPECT_EQ(file->position_key(kSampleNumberKey), "5,1");
}

TEST_F(KeyedFileTest, RecordNumbersWithAndWithoutReclaim) {
  for (bool reclaim : {true, false}) {
    make(reclaim);
    for (int n : {1, 2, 3}) add(n);
    ASSERT_EQ(file->get_number(2), 0);
    ASSERT_EQ(file->delete_record(), 0);
    EXPECT_EQ(file->position_file(), "");
    add(4);
    // With reclaim the new record takes the freed number 2, giving the file order 1, 4, 3; without
    // it the record gets number 4.
    EXPECT_EQ(file->pointer_file(), reclaim ? 2 : 4) << reclaim;
    ASSERT_EQ(file->set_file(), 0);
    ASSERT_EQ(file->previous(), 0);
    // With RECLAIM the last record in file order is no longer the newest.
    EXPECT_EQ(record.NUMBER, reclaim ? 3 : 4) << reclaim;
    // Emptying restarts the numbering at 1 under both settings.
    ASSERT_EQ(file->empty(), 0);
    EXPECT_EQ(file->records_file(), 0);
    add(9);
    EXPECT_EQ(file->pointer_file(), 1);
    // The next round creates its file afresh, so this one is closed first.
    ASSERT_EQ(file->close(), 0);
  }
}

TEST_F(KeyedFileTest, PositionsResetPointersAndCounts) {
  make();
  for (int n : {10, 30, 20}) add(n);
  record.NUMBER = 20;
  ASSERT_EQ(file->get_key(kSampleNumberKey), 0);
  std::string key_position = file->position_key(kSampleNumberKey);
  std::string file_position = file->position_file();
  // NUMBER 20 was added third but is the middle value, so it is second in either key and third in
  // the file.
  EXPECT_EQ(file->pointer_key(kSampleNumberKey), 2);
  EXPECT_EQ(file->pointer_key(kSampleReverseKey), 2);
  EXPECT_EQ(file->pointer_file(), 3);
  EXPECT_EQ(file->records_key(kSampleReverseKey), 3);

  // RESET restores the place so that the first read in either direction returns the record itself,
  // here 20, and only the second moves on.
  ASSERT_EQ(file->reset_key(kSampleNumberKey, key_position), 0);
  ASSERT_EQ(file->next(), 0);
  EXPECT_EQ(record.NUMBER, 20);
  ASSERT_EQ(file->next(), 0);
  EXPECT_EQ(record.NUMBER, 30);
  ASSERT_EQ(file->reset_key(kSampleNumberKey, key_position), 0);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 20);
  ASSERT_EQ(file->previous(), 0);
  EXPECT_EQ(record.NUMBER, 10);

  ASSERT_EQ(file->reset_file(file_position + "       "), 0);  // kept blank padded
  ASSERT_EQ(file->next(), 0);
  EXPECT_EQ(record.NUMBER, 20);
  // 20 is record 3, the last in file order.
  EXPECT_TRUE(file->eof());
  // Text that is no position gives 35, as an empty key position does.
  EXPECT_EQ(file->reset_file("x"), 35);
  EXPECT_EQ(file->reset_key(kSampleNumberKey, ""), 35);
}

TEST_F(KeyedFileTest, PutDeleteAndHold) {
  make();
  add(1);
  add(2);
  ASSERT_EQ(file->set_key(kSampleNumberKey), 0);
  ASSERT_EQ(file->next(), 0);
  // NAME is eight characters with no terminator, so the blank is part of the value.
  std::memcpy(record.NAME, "CHANGED ", 8);
  ASSERT_EQ(file->hold(4), 0);
  ASSERT_EQ(file->put(), 0);
  ASSERT_EQ(file->next(), 0);  // the sequence goes on after the changed record
  EXPECT_EQ(record.NUMBER, 2);
  ASSERT_EQ(file->delete_record(), 0);
  // The first DELETE left no current record.
  EXPECT_EQ(file->delete_record(), 33);
  record.NUMBER = 1;
  ASSERT_EQ(file->get_key(kSampleNumberKey), 0);
  EXPECT_EQ(std::string(record.NAME, 8), "CHANGED ");
  EXPECT_EQ(file->records_file(), 1);
}

TEST_F(KeyedFileTest, TransactionCommitsOrUndoesTogether) {
  make();
  add(1);
  ASSERT_EQ(file->begin_transaction(), 0);
  add(2);
  add(3);
  // Undoes both ADDs, leaving the one record stored before the transaction.
  ASSERT_EQ(file->rollback(), 0);
  EXPECT_EQ(file->records_file(), 1);
  ASSERT_EQ(file->begin_transaction(), 0);
  add(2);
  ASSERT_EQ(file->commit(), 0);
  ASSERT_EQ(file->begin_transaction(), 0);
  add(3);
  ASSERT_EQ(file->close(), 0);  // closing in a transaction undoes it
  ASSERT_EQ(file->open(), 0);
  // Records 1 and 2 remain; the ADD of 3 was still uncommitted at CLOSE.
  EXPECT_EQ(file->records_file(), 2);
}

TEST_F(KeyedFileTest, ClearToLowAndHighValues) {
  struct Mixed {
    std::int32_t L;
    std::int16_t S;
    std::uint8_t B;
    char T[3];
    std::uint8_t D[4];  // DECIMAL(7,2)
  } __attribute__((packed)) m;
  // Packing keeps the struct free of padding, so its members lie at the offsets 0, 4, 6, 7 and 10
  // declared below.
  static_assert(sizeof(Mixed) == 14);
  RecordDeclaration d;
  d.label = "MIXED";
  d.file_name = "MIXED.DAT";
  d.prefix = "MIX";
  d.record_size = sizeof(Mixed);
  d.fields = {{"L", FieldType::kLong, 0, 4},
              {"S", FieldType::kShort, 4, 2},
              {"B", FieldType::kByte, 6, 1},
              {"T", FieldType::kString, 7, 3},
              {"D", FieldType::kDecimal, 10, 4, 2}};
  // An empty text means that the declaration has no fault.
  ASSERT_EQ(declaration_fault(d), "");
  KeyedFile f(d, m);
  f.clear(ClearTo::kHigh);
  EXPECT_EQ(m.L, 2147483647);
  EXPECT_EQ(m.S, 32767);
  EXPECT_EQ(m.B, 255);
  EXPECT_EQ(std::string(m.T, 3), "\xFF\xFF\xFF");
  // Four bytes hold eight half-bytes: a zero sign and seven nines, which is 99999.99.
  EXPECT_EQ(std::vector<int>(m.D, m.D + 4), (std::vector<int>{0x09, 0x99, 0x99, 0x99}));
  // Fields are counted from 0, so 3 is T. Only T turns to blanks; L keeps its high value.
  f.clear_field(3);
  EXPECT_EQ(std::string(m.T, 3), "   ");
  EXPECT_EQ(m.L, 2147483647);
  f.clear();
  EXPECT_EQ(m.L, 0);
  EXPECT_EQ(m.S, 0);
  EXPECT_EQ(m.B, 0);
  EXPECT_EQ(std::vector<int>(m.D, m.D + 4), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
