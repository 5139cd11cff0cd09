// A scratch file is created without syncs; other files, and a scratch
// file's later writes, sync as before. SQLite's syncs are counted through a
// shim of its default file system.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/keyed_file.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

namespace {

// The default VFS, with every file's xSync counted.
struct CountingVfs {
  static inline sqlite3_vfs* base = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline int syncs = 0;

  // A file of the base VFS followed by the io methods that wrap it.
  struct File {
    sqlite3_file header;  // points at `methods`
    const sqlite3_io_methods* base_methods;
    sqlite3_io_methods methods;
    // The base VFS's file follows (szOsFile of it).
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  static int Sync(sqlite3_file* f, int flags) {
    ++syncs;
    return of(f)->base_methods->xSync(of(f)->inner(), flags);
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    File* file = of(f);
    int rc = base->xOpen(base, name, file->inner(), flags, out);
    if (rc != SQLITE_OK || file->inner()->pMethods == nullptr) {
      f->pMethods = nullptr;
      return rc;
    }
    file->base_methods = file->inner()->pMethods;
    file->methods = *file->base_methods;
    // Every method but xSync passes the inner file on.
    file->methods.xClose = [](sqlite3_file* g) {
      return of(g)->base_methods->xClose(of(g)->inner());
    };
    file->methods.xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 o) {
      return of(g)->base_methods->xRead(of(g)->inner(), b, n, o);
    };
    file->methods.xWrite = [](sqlite3_file* g, const void* b, int n, sqlite3_int64 o) {
      return of(g)->base_methods->xWrite(of(g)->inner(), b, n, o);
    };
    file->methods.xTruncate = [](sqlite3_file* g, sqlite3_int64 size) {
      return of(g)->base_methods->xTruncate(of(g)->inner(), size);
    };
    file->methods.xSync = Sync;
    file->methods.xFileSize = [](sqlite3_file* g, sqlite3_int64* size) {
      return of(g)->base_methods->xFileSize(of(g)->inner(), size);
    };
    file->methods.xLock = [](sqlite3_file* g, int lock) {
      return of(g)->base_methods->xLock(of(g)->inner(), lock);
    };
    file->methods.xUnlock = [](sqlite3_file* g, int lock) {
      return of(g)->base_methods->xUnlock(of(g)->inner(), lock);
    };
    file->methods.xCheckReservedLock = [](sqlite3_file* g, int* out) {
      return of(g)->base_methods->xCheckReservedLock(of(g)->inner(), out);
    };
    file->methods.xFileControl = [](sqlite3_file* g, int op, void* arg) {
      return of(g)->base_methods->xFileControl(of(g)->inner(), op, arg);
    };
    file->methods.xSectorSize = [](sqlite3_file* g) {
      return of(g)->base_methods->xSectorSize(of(g)->inner());
    };
    file->methods.xDeviceCharacteristics = [](sqlite3_file* g) {
      return of(g)->base_methods->xDeviceCharacteristics(of(g)->inner());
    };
    // No shared memory or memory mapping through the shim (rollback journal).
    file->methods.iVersion = 1;
    f->pMethods = &file->methods;
    return SQLITE_OK;
  }

  static void Install() {
    base = sqlite3_vfs_find(nullptr);
    vfs = *base;
    vfs.iVersion = 1;
    vfs.zName = "counting";
    vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
    vfs.xOpen = Open;
    sqlite3_vfs_register(&vfs, 1);
  }
  static void Remove() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(base, 1);
  }
};

class ScratchFile : public testing::Test {
 protected:
  void SetUp() override { CountingVfs::Install(); }
  void TearDown() override { CountingVfs::Remove(); }

  // The syncs made by creating the file, then by adding one record.
  std::pair<int, int> SyncsOf(platform::RecordDeclaration declaration) {
    drav_test::SampleRecord record{};
    platform::KeyedFile file(declaration, record);
    CountingVfs::syncs = 0;
    EXPECT_EQ(file.create(), 0);
    const int creating = CountingVfs::syncs;
    EXPECT_EQ(file.open(), 0);
    drav_test::fill_sample(record, 1);
    CountingVfs::syncs = 0;
    EXPECT_EQ(file.add(), 0);
    const int adding = CountingVfs::syncs;
    EXPECT_EQ(file.close(), 0);
    return {creating, adding};
  }

  drav_test::TempFolder folder_{true};
};

TEST_F(ScratchFile, IsCreatedWithoutSyncsAndWrittenDurably) {
  platform::RecordDeclaration scratch = drav_test::sample_declaration();
  scratch.scratch = true;
  const auto [scratch_create, scratch_add] = SyncsOf(scratch);
  EXPECT_EQ(scratch_create, 0);
  EXPECT_GT(scratch_add, 0);

  const auto [durable_create, durable_add] = SyncsOf(drav_test::sample_declaration());
  EXPECT_GT(durable_create, 0);
  EXPECT_GT(durable_add, 0);
}

}  // namespace
