// Keyed-file storage: stored declaration, damaged keys and BUILD, foreign
// files, sharing between instances, and durability when a writer is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "platform/keyed_file.h"
#include "support/damaged_file.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

using namespace platform;
using drav_test::fill_sample;
using drav_test::kSampleNumberKey;
using drav_test::SampleRecord;

namespace {

// Checks what a keyed file keeps on disk and how it answers when that is damaged, foreign, in use
// or left by a killed process. The StorageTest fixture leaves a closed file of five records; its
// tests alter the file through SQLite or raw bytes, or fork a writer, then judge it by the codes
// of open(), build() and create() and by the records read back. sql_text looks at the same file
// through a separate SQLite connection and returns the first column of the first row.
std::string sql_text(const char* path, const char* query) {
  sqlite3* db = nullptr;
  sqlite3_open(path, &db);
  sqlite3_stmt* st = nullptr;
  std::string out;
  // When the query cannot be prepared or yields no row, the result stays empty; the sharing test
  // relies on this to see a locked file.
  if (sqlite3_prepare_v2(db, query, -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  // The column text belongs to the statement, so it has been copied before this call releases it.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// A writer process started by StorageTest::fork_writer.
struct ChildWriter {
  // Stays -1 when the pipe or the fork fails. Check it before kill(), because kill() with -1
  // signals every process the user may signal.
  pid_t pid = -1;
  int from_child = -1;  // the read end of the child's pipe
};

class StorageTest : public testing::Test {
 protected:
  // Record numbers equal the NUMBERs, 1 to 5. The file is closed at the end so that a test can
  // damage it or choose its own open mode.
  void SetUp() override {
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(), 0);
    for (int n = 1; n <= 5; ++n) {
      fill_sample(record, n);
      ASSERT_EQ(file.add(), 0);
    }
    ASSERT_EQ(file.close(), 0);
  }
  // Needs an open file. It uses EXPECT because a gtest ASSERT cannot be used in a function that
  // returns a value.
  std::vector<std::int32_t> key_order() {
    std::vector<std::int32_t> seen;
    EXPECT_EQ(file.set_key(kSampleNumberKey), 0);
    while (!file.eof() && file.next() == 0) seen.push_back(record.NUMBER);
    return seen;
  }

  // Forks a child that opens a KeyedFile of its own on the sample file, runs
  // `body(writer, its_record, to_parent)` and exits with the code it returns
  // (1 when the open fails). `to_parent` is the write end of a pipe.
  template <class Body>
  ChildWriter fork_writer(Body body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    // The tests call this while `file` is closed, as an SQLite connection must not be carried
    // across a fork.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fds[0]);
      SampleRecord r{};
      // The child leaves through _exit, so neither this object's destructor nor the exit handlers
      // inherited from the test program run in it.
      KeyedFile writer(declaration, r);
      ::_exit(writer.open() != 0 ? 1 : body(writer, r, pipe_fds[1]));
    }
    ::close(pipe_fds[1]);
    // The parent has just closed its copy of the write end. Otherwise its reads would never see
    // end of file once the child is gone.
    if (child < 0) {
      ::close(pipe_fds[0]);
      return {};
    }
    return {child, pipe_fds[0]};
  }

  drav_test::TempFolder folder{true};
  RecordDeclaration declaration = drav_test::sample_declaration();
  SampleRecord record{};
  // Declared after the declaration and the buffer, since members are built in this order and the
  // constructor uses both.
  KeyedFile file{declaration, record};
};

TEST_F(StorageTest, DamagedKeyIndexGives46AndBuildRepairsIt) {
  // The index's page overwritten: it no longer matches the records.
  const std::vector<std::int64_t> index_pages = drav_test::LeafPages("SAMPLE.DAT", "key_0");
  // The index fits on one leaf page, so scrambling that page damages all its entries.
  ASSERT_EQ(index_pages.size(), 1u);
  ASSERT_TRUE(drav_test::ScramblePage("SAMPLE.DAT", index_pages[0]));

  EXPECT_EQ(file.open(), 46);
  EXPECT_EQ(error_text(), "Key File Must Be Rebuilt");
  EXPECT_FALSE(file.is_open());
  // Exclusive mode makes no difference: the damaged key is still refused.
  EXPECT_EQ(file.open(kModeExclusive), 46);
  ASSERT_EQ(file.build(), 0);  // on the closed file, as the open guard does
  EXPECT_FALSE(file.is_open());
  ASSERT_EQ(file.open(), 0);
  EXPECT_EQ(key_order(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  record.NUMBER = 4;
  ASSERT_EQ(file.get_key(kSampleNumberKey), 0);
  EXPECT_EQ(record.RNUMBER, -4);
  EXPECT_EQ(file.pointer_file(), 4);  // record numbers kept
}

TEST_F(StorageTest, MissingIndexGives46AndBuildInExclusiveModeKeepsFileOpen) {
  // key_1 is the index over RNUMBER.
  ASSERT_TRUE(drav_test::RunSql("SAMPLE.DAT", "DROP INDEX key_1"));
  EXPECT_EQ(file.open(), 46);
  // Not unique: wrong.
  ASSERT_TRUE(
      drav_test::RunSql("SAMPLE.DAT", "CREATE INDEX key_1 ON records(k1) WHERE k1 IS NOT NULL"));
  // BUILD has to replace an index that has the right name but is not unique.
  EXPECT_EQ(file.build(), 0);
  ASSERT_EQ(file.open(kModeExclusive), 0);
  // On a file already open exclusively, BUILD works in place and leaves it open.
  ASSERT_EQ(file.build(), 0);
  EXPECT_TRUE(file.is_open());
  fill_sample(record, 9);
  // RNUMBER -3 belongs to record 3 while NUMBER 9 is free, so only the rebuilt index can cause the
  // 40.
  record.RNUMBER = -3;
  EXPECT_EQ(file.add(), 40);  // the unique index is back
  fill_sample(record, 6);
  ASSERT_EQ(file.add(), 0);
  // The number after 5: the refused ADD used none up.
  EXPECT_EQ(file.pointer_file(), 6);
}

TEST_F(StorageTest, DeclarationMismatchGives47) {
  struct Case {
    const char* what;
    std::function<void(RecordDeclaration&)> change;
  } cases[] = {
      {"field renamed", [](RecordDeclaration& d) { d.fields[2].name = "TITLE"; }},
      {"label", [](RecordDeclaration& d) { d.label = "OTHER"; }},
      {"key not unique", [](RecordDeclaration& d) { d.keys[0].unique = false; }},
      {"field type", [](RecordDeclaration& d) { d.fields[1].type = FieldType::kDecimal; }},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so that exactly one difference is tested at a time.
    RecordDeclaration other = declaration;
    c.change(other);
    KeyedFile f(other, record);
    EXPECT_EQ(f.open(), 47) << c.what;
    EXPECT_EQ(error_text(), "Invalid Record Declaration");
    EXPECT_FALSE(f.is_open());
  }
}

// Damage inside a record, with the indexes in agreement with the columns
// beside it: no key rebuild, but a damaged file, and nothing is changed.
TEST_F(StorageTest, DamagedRecordGives36WithItsNumberAndIsNeverRebuilt) {
  // The undamaged file, kept in memory so that every case can start from it.
  const std::vector<std::byte> good = [] {
    std::string bytes = drav_test::ReadAll("SAMPLE.DAT");
    std::vector<std::byte> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    return copy;
  }();
  struct Case {
    const char* what;
    std::function<bool()> damage;
    const char* text;
  } cases[] = {
      {"NUMBER no longer its key",
       [] {
         // Changes the four NUMBER bytes at the start of record 3, while the key column beside
         // them keeps the old value.
         return drav_test::OverwriteRecordBytes("SAMPLE.DAT", 3, 0, {0xF2, 0x01, 0x42, 0x00});
       },
       "Invalid Data File (record 3)"},
      {"key column no longer its field",
       [] {
         // SQLite updates the index along with the column, so those two agree; only the RNUMBER
         // inside the record, still -4, gives the damage away.
         return drav_test::RunSql("SAMPLE.DAT", "UPDATE records SET k1 = -44 WHERE rowid = 4");
       },
       "Invalid Data File (record 4)"},
      {"a zero key value entered in its key",
       [] {
         // A zero value has no place in the key, but the entry for -2 is still there.
         return drav_test::OverwriteRecordBytes("SAMPLE.DAT", 2, 4, {0, 0, 0, 0});  // RNUMBER 0
       },
       "Invalid Data File (record 2)"},
      {"record cut short",
       [] {
         // The declared record is 16 bytes long; this leaves 15.
         return drav_test::RunSql("SAMPLE.DAT",
                                  "UPDATE records SET data = substr(data, 1, 15) WHERE rowid = 5");
       },
       "Invalid Data File (record 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the good bytes back. The temporary stream is closed at the end of the statement,
    // before the damage is done.
    std::ofstream("SAMPLE.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
    ASSERT_TRUE(c.damage());
    // Taken after the damage, to prove below that neither OPEN nor BUILD altered the file or left
    // another one behind.
    const auto damaged = drav_test::FolderContents(".");
    EXPECT_EQ(file.open(), 36);
    EXPECT_EQ(error_text(), c.text);
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.open(kModeExclusive), 36);
    // BUILD makes keys out of the records, so it refuses when a record itself is wrong.
    EXPECT_EQ(file.build(), 36);
    EXPECT_EQ(error_text(), c.text);
    EXPECT_EQ(drav_test::FolderContents("."), damaged);
  }
}

TEST_F(StorageTest, UnreadableDeclarationGives36) {
  struct Case {
    const char* what;
    const char* text;
  } cases[] = {
      {"bytes overwritten", "SAMPLE 16\nfield SAM:NUMBER LONG 0 4 0\nfi\x9d\x03ld SAM:RN"},
      {"cut short",
       "SAMPLE 16\nfield SAM:NUMBER LONG 0 4 0\n"
       "field SAM:RNUMBER LONG 4 4 0\nfield SAM:NAME STRING 8 8 0\nkey SAM:K_NUM"},
      {"no such layout", "SAMPLE 16\nfield SAM:NUMBER LONG 0 4 0\nfield SAM:NAME STRING 2 8 0\n"},
      {"empty", ""},
  };
  // The texts fail in different ways. The third can be read line by line, but its NAME at offset 2
  // overlaps NUMBER in bytes 0 to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(drav_test::RunSql("SAMPLE.DAT",
                                  std::string("UPDATE declaration SET text = '") + c.text + "'"));
    EXPECT_EQ(file.open(), 36);
    EXPECT_EQ(error_text(), "Invalid Data File");
  }
  // A readable layout that is not this one is a mismatch.
  ASSERT_TRUE(drav_test::RunSql(
      "SAMPLE.DAT", "UPDATE declaration SET text = 'SAMPLE 16\nfield SAM:NUMBER LONG 0 4 0\n'"));
  EXPECT_EQ(file.open(), 47);
}

// Only a unique key that would be duplicated gives 40; a constraint the
// program never makes is someone else's work on the file.
TEST_F(StorageTest, ForeignConstraintGives36NotADuplicateKey) {
  // SQLite reports RAISE(ABORT) as a constraint failure, as it does a duplicate in a unique index,
  // so the two must be told apart.
  ASSERT_TRUE(drav_test::RunSql("SAMPLE.DAT",
                                "CREATE TRIGGER refuse BEFORE UPDATE ON records "
                                "WHEN old.rowid = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  ASSERT_EQ(file.open(), 0);
  record.NUMBER = 2;
  ASSERT_EQ(file.get_key(kSampleNumberKey), 0);
  // The record is unchanged, but the update still fires the trigger.
  EXPECT_EQ(file.put(), 36);
  record.NUMBER = 3;
  ASSERT_EQ(file.get_key(kSampleNumberKey), 0);
  // The trigger covers record 2 only, so this PUT of record 3 meets the real duplicate, NUMBER 1.
  record.NUMBER = 1;
  EXPECT_EQ(file.put(), 40);
}

TEST_F(StorageTest, ForeignFilesGive36) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"text", [] { std::ofstream("SAMPLE.DAT") << "Year Mon SP500\r\n1965 Jan 87.56\r\n"; }},
      {"empty", [] { std::ofstream("SAMPLE.DAT"); }},
      {"other database", [] { ASSERT_TRUE(drav_test::RunSql("SAMPLE.DAT", "CREATE TABLE t(x)")); }},
  };
  for (const Case& c : cases) {
    // Clears away the fixture's file or that of the case before.
    std::filesystem::remove("SAMPLE.DAT");
    c.make();
    // SQLite accepts a file of no bytes as an empty database, yet OPEN must not take it for a
    // keyed file.
    EXPECT_EQ(file.open(), 36) << c.what;
    EXPECT_EQ(error_text(), "Invalid Data File");
    EXPECT_EQ(file.build(), 36) << c.what;
  }
  // CREATE replaces a foreign file.
  ASSERT_EQ(file.create(), 0);
  EXPECT_EQ(file.open(), 0);
}

TEST_F(StorageTest, OneWriterAtATime) {
  KeyedFile second(declaration, record);
  ASSERT_EQ(file.open(), 0);
  EXPECT_EQ(second.open(), 5);
  EXPECT_EQ(error_text(), "Access Denied");
  // BUILD needs the file to itself, so it gives 63 both here, on a closed object while another
  // holds the file, and on the holder in shared mode.
  EXPECT_EQ(second.build(), 63);
  EXPECT_EQ(file.build(), 63);  // mode 22h is not exclusive
  EXPECT_EQ(error_text(), "Exclusive Access Required");
  EXPECT_EQ(second.create(), 5);  // never replaced under an open file
  EXPECT_EQ(second.remove(), 5);
  // Even the object that has the file open cannot remove it before closing it.
  EXPECT_EQ(file.remove(), 5);

  // Mode 22h lets other programs read; 12h does not.
  EXPECT_EQ(sql_text("SAMPLE.DAT", "SELECT count(*) FROM records"), "5");
  ASSERT_EQ(file.close(), 0);
  ASSERT_EQ(file.open(kModeExclusive), 0);
  // The exclusive lock makes the query fail, which sql_text returns as an empty string.
  EXPECT_EQ(sql_text("SAMPLE.DAT", "SELECT count(*) FROM records"), "");
  ASSERT_EQ(file.close(), 0);
  ASSERT_EQ(second.open(), 0);
  ASSERT_EQ(second.close(), 0);
  ASSERT_EQ(file.remove(), 0);
  EXPECT_EQ(file.open(), 2);
}

TEST_F(StorageTest, KilledWriterLosesNoCommittedRecord) {
  // Adds records without end. Each number goes into the pipe only after its ADD returned 0, so
  // whatever the parent reads must survive the kill.
  const ChildWriter child = fork_writer([](KeyedFile& writer, SampleRecord& r, int to_parent) {
    for (std::int32_t n = 6;; ++n) {
      fill_sample(r, n);
      if (writer.add() != 0) return 2;
      if (::write(to_parent, &n, sizeof n) != sizeof n) return 3;
    }
  });
  ASSERT_GE(child.pid, 0);
  std::set<std::int32_t> committed;
  std::int32_t n;
  // The read blocks until a number arrives and ends early if the child exits, which the checks
  // below then report.
  while (committed.size() < 150 && ::read(child.from_child, &n, sizeof n) == sizeof n)
    committed.insert(n);
  KeyedFile other(declaration, record);
  EXPECT_EQ(other.open(), 5);  // the writer holds the file
  ::kill(child.pid, SIGKILL);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  // Proves that the child was killed at work and did not stop on an error of its own. The loop
  // below then drains numbers still in the pipe, which the upper bound on the count depends on.
  ASSERT_TRUE(WIFSIGNALED(status));
  while (::read(child.from_child, &n, sizeof n) == sizeof n) committed.insert(n);
  ::close(child.from_child);
  ASSERT_GE(committed.size(), 150u);

  ASSERT_EQ(file.open(), 0);
  std::int32_t records = file.records_file();
  // The 5 are the fixture's records: with 150 numbers reported, the file must hold 155 or 156.
  EXPECT_GE(records, std::int32_t(committed.size() + 5));
  EXPECT_LE(records, std::int32_t(committed.size() + 6));  // one ADD may have committed unreported
  for (std::int32_t c : committed) {
    record.NUMBER = c;
    ASSERT_EQ(file.get_key(kSampleNumberKey), 0) << c;
    // Zeroed before filling, because memcmp compares every byte of the record.
    SampleRecord expected{};
    fill_sample(expected, c);
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0) << c;
  }
}

TEST_F(StorageTest, KilledTransactionLeavesNothingOfIt) {
  const ChildWriter child = fork_writer([](KeyedFile& writer, SampleRecord& r, int to_parent) {
    if (writer.begin_transaction() != 0) return 1;
    // Enough records that SQLite writes pages to the file before commit.
    for (std::int32_t n = 6; n < 60000; ++n) {
      fill_sample(r, n);
      if (writer.add() != 0) return 2;
    }
    char done = 1;
    // Tells the parent that all records are added but not committed; the child then waits to be
    // killed with its transaction open.
    if (::write(to_parent, &done, 1) != 1) return 3;
    ::pause();
    return 0;
  });
  ASSERT_GE(child.pid, 0);
  char done = 0;
  // If the child gave up early, the pipe ends, read returns 0 and the test stops here.
  ASSERT_EQ(::read(child.from_child, &done, 1), 1);
  ::close(child.from_child);
  ::kill(child.pid, SIGKILL);
  ::waitpid(child.pid, nullptr, 0);
  // The journal holds the former content of changed pages. Without it on disk there would be
  // nothing to roll back and the test would prove little.
  ASSERT_GT(std::filesystem::file_size("SAMPLE.DAT-journal"), 0u);

  // The same state under another name, to be replaced by CREATE.
  std::filesystem::copy_file("SAMPLE.DAT", "COPY.DAT");
  // SQLite finds a journal by the database name, so the copy needs the matching one. Both are
  // copied before OPEN, which rolls the original back.
  std::filesystem::copy_file("SAMPLE.DAT-journal", "COPY.DAT-journal");

  ASSERT_EQ(file.open(), 0);
  EXPECT_EQ(file.records_file(), 5);
  EXPECT_EQ(key_order(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

  // A file re-created over a killed writer's file starts empty and sound.
  RecordDeclaration copy_declaration = declaration;
  copy_declaration.file_name = "COPY.DAT";
  KeyedFile copy(copy_declaration, record);
  // The old journal lies beside the file being replaced. Played back into the new one, it would
  // bring in pages of the former file.
  ASSERT_EQ(copy.create(), 0);
  ASSERT_EQ(copy.open(), 0);
  EXPECT_EQ(copy.records_file(), 0);
}

}  // namespace

namespace {

TEST(StorageReclaim, FreedNumbersSurviveBuild) {
  drav_test::TempFolder folder(true);
  RecordDeclaration declaration = drav_test::sample_declaration(true, /*reclaim=*/true);
  SampleRecord record{};
  KeyedFile file(declaration, record);
  ASSERT_EQ(file.create(), 0);
  // Exclusive, because BUILD is called below while the file is open.
  ASSERT_EQ(file.open(kModeExclusive), 0);
  for (int n = 1; n <= 6; ++n) {
    fill_sample(record, n);
    ASSERT_EQ(file.add(), 0);
  }
  // Deleted out of order, so that reuse from the lowest number up cannot be mistaken for reuse in
  // order of deletion.
  for (int number : {5, 2, 6}) {
    ASSERT_EQ(file.get_number(number), 0);
    ASSERT_EQ(file.delete_record(), 0);
  }
  ASSERT_EQ(file.build(), 0);
  // The freed numbers 2, 5 and 6 come first, then 7, the next unused one.
  for (int expected : {2, 5, 6, 7}) {
    // Gives NUMBERs 12, 15, 16 and 17, clear of the keys still stored.
    fill_sample(record, 10 + expected);
    ASSERT_EQ(file.add(), 0);
    EXPECT_EQ(file.pointer_file(), expected);
  }
}

}  // namespace

namespace {

TEST(RecordChecks, DecimalsHoldOnlyDigitsBesideTheirSign) {
  RecordDeclaration d;
  d.label = "PRICES";
  d.file_name = "PRICES.DAT";
  d.prefix = "PRI";
  d.record_size = 7;
  // The fields fill the 7 bytes as 3 and 4. Each begins with a sign half-byte, leaving five digits
  // for RATE and seven for PRICE.
  d.fields = {{"RATE", FieldType::kDecimal, 0, 3, 2}, {"PRICE", FieldType::kDecimal, 3, 4, 2}};
  struct Case {
    std::array<unsigned char, 7> bytes;
    bool valid;
  } cases[] = {
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, true},
      {{0x89, 0x99, 0x99, 0x09, 0x99, 0x99, 0x99}, true},  // -999.99, 99999.99
      {{0xF1, 0x23, 0x45, 0xA0, 0x00, 0x00, 0x01}, true},  // any sign nibble
      {{0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false},
      {{0x00, 0xA0, 0x00, 0x00, 0x00, 0x00, 0x00}, false},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x0B, 0x00}, false},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9F}, false},
  };
  for (const Case& c : cases) {
    // Passes the bytes as a view, without copying them into a record.
    EXPECT_EQ(decimals_are_valid(d, std::as_bytes(std::span(c.bytes))), c.valid)
        << testing::PrintToString(c.bytes);
  }
}

}  // namespace
