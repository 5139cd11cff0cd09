// Keyed files when the disk fails a write, a sync or an open: the operation
// reports it and the file keeps its last committed state.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "platform/keyed_file.h"
#include "support/faulty_vfs.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

using namespace platform;
using drav_test::FaultyVfs;
using drav_test::fill_sample;
using drav_test::SampleRecord;
using drav_test::VfsOperation;

namespace {

class KeyedFileFaults : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(), 0);
    for (std::int32_t n = 1; n <= 3; ++n) Add(n);
  }
  void TearDown() override {
    if (file.is_open()) {
      EXPECT_EQ(file.close(), 0);
    }
  }

  void Add(std::int32_t n) {
    fill_sample(record, n);
    ASSERT_EQ(file.add(), 0) << n;
  }
  // The NUMBERs stored, in file order, read after reopening the file.
  std::vector<std::int32_t> StoredAfterReopen() {
    std::vector<std::int32_t> seen;
    if (file.close() != 0 || file.open() != 0) return {-1};
    if (file.set_file() != 0) return {-2};
    while (!file.eof() && file.next() == 0) seen.push_back(record.NUMBER);
    return seen;
  }

  drav_test::TempFolder folder{true};
  RecordDeclaration declaration = drav_test::sample_declaration();
  SampleRecord record{};
  KeyedFile file{declaration, record};
  FaultyVfs vfs;  // the file is opened through it in SetUp and closed in TearDown
};

TEST_F(KeyedFileFaults, EveryFailedWriteOfATransactionLeavesTheCommittedRecords) {
  // A clean run of the transaction counts its writes; then each write in
  // turn fails (a full disk from there on) and nothing of it stays.
  ASSERT_EQ(file.begin_transaction(), 0);
  for (std::int32_t n = 4; n <= 6; ++n) Add(n);
  vfs.reset_counts();
  ASSERT_EQ(file.commit(), 0);
  const int writes = vfs.count(VfsOperation::kWrite);
  ASSERT_GT(writes, 1);
  ASSERT_EQ(StoredAfterReopen(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));

  for (int k = 0; k < writes; ++k) {
    ASSERT_EQ(file.begin_transaction(), 0);
    Add(7);
    vfs.arm(VfsOperation::kWrite, k, SQLITE_FULL);
    EXPECT_EQ(file.commit(), 339) << "write " << k;
    EXPECT_EQ(error_text(), "Insufficient Disk Space");
    EXPECT_GE(vfs.failures(), 1);
    vfs.disarm();
    EXPECT_EQ(StoredAfterReopen(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})) << "write " << k;
  }
}

TEST_F(KeyedFileFaults, FailedSyncAndOpenAreReported) {
  vfs.arm(VfsOperation::kSync, 0, SQLITE_IOERR_FSYNC);
  fill_sample(record, 9);
  EXPECT_EQ(file.add(), 329);  // DOS 29 "Write Fault"
  EXPECT_EQ(vfs.failures(), 1);
  vfs.disarm();
  EXPECT_EQ(StoredAfterReopen(), (std::vector<std::int32_t>{1, 2, 3}));

  ASSERT_EQ(file.close(), 0);
  vfs.arm(VfsOperation::kOpen, 0, SQLITE_CANTOPEN);
  EXPECT_NE(file.open(), 0);
  EXPECT_FALSE(file.is_open());
  vfs.disarm();
  EXPECT_EQ(file.open(), 0);
}

}  // namespace
