// Damaged data files at the guarded open, on a copy of the shipped DRAVDATA:
// what the user is told, the exit status, and that a failed open leaves
// every file of the folder as it found it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/damaged_file.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

namespace fs = std::filesystem;

const fs::path kShare = fs::path(DRAV_BINARY_DIR) / "share";

// Every record of the file at `path` as "number:bytes", in file order.
std::vector<std::string> RecordsOf(const std::string& path) {
  std::vector<std::string> records;
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT rowid, data FROM records ORDER BY rowid", -1, &st, nullptr) ==
          SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(st, 1));
      records.push_back(std::to_string(sqlite3_column_int64(st, 0)) + ":" +
                        std::string(data, std::size_t(sqlite3_column_bytes(st, 1))));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return records;
}

// Exit status 1 or 46: the two ways a damaged file may stop the program.
bool StoppedAsDamaged(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == kExitFileNotOpened ||
                               WEXITSTATUS(status) == kExitKeyFileNotRepaired);
}

class DamagedFiles : public testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    fs::copy_file(kShare / "DRAVDATA.DAT", "DRAVDATA.DAT");
  }
  void TearDown() override {
    (void)DravData.close();  // the next test makes its own copy
    ClearKeyedRecordBuffers();
    sqlite3_close(reader);
  }

  // In the death test's child: every screen the guard waits on goes to
  // stderr, and Enter answers it.
  void AnswerEveryWarning() {
    for (int i = 0; i < 3; ++i) {
      screen.then([this] { std::fprintf(stderr, "%s\n", screen.snapshot().c_str()); })
          .key(platform::kEnterKey);
    }
  }

  drav_test::TempFolder folder{true};
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
  sqlite3* reader = nullptr;  // another program reading the file, when a test opens one
};

TEST_F(DamagedFiles, DamagedIndexIsRebuiltAfterAWarningAndKeepsEveryRecord) {
  const std::vector<std::string> before = RecordsOf("DRAVDATA.DAT");
  ASSERT_EQ(before.size(), 738u);
  const std::vector<std::int64_t> pages = drav_test::LeafPages("DRAVDATA.DAT", "key_1");
  ASSERT_FALSE(pages.empty());
  ASSERT_TRUE(drav_test::ScramblePage("DRAVDATA.DAT", pages.back()));

  std::string warning;
  screen.then([&] { warning = screen.snapshot(); }).key(platform::kEnterKey);
  OpenFileChecked(DravData);

  ASSERT_TRUE(DravData.is_open());
  EXPECT_NE(warning.find("DRAVDATA Key file is invalid"), std::string::npos) << warning;
  EXPECT_TRUE(screen.script_done());
  ASSERT_EQ(DravData.set_key(DraKRNumber), 0);
  ASSERT_EQ(DravData.next(), 0);
  EXPECT_EQ(Dra.NUMBER, 738);  // the rebuilt key finds the newest month first
  ASSERT_EQ(DravData.close(), 0);
  EXPECT_EQ(RecordsOf("DRAVDATA.DAT"), before);
}

TEST_F(DamagedFiles, EachDamageIsReportedWithItsTextAndStatusAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<bool()> damage;
    int exit_code;
    const char* shown;  // the lines of the warnings, as a regular expression
  } const cases[] = {
      {"damaged table page",
       [] {
         const auto pages = drav_test::LeafPages("DRAVDATA.DAT", "records");
         return pages.size() > 4 && drav_test::ScramblePage("DRAVDATA.DAT", pages[4]);
       },
       kExitKeyFileNotRepaired,
       "DRAVDATA Key file is invalid.*Press OK to rebuild keyfile.*"
       "DRAVDATA.DAT is damaged and cannot be rebuilt.*\n.*Code: 36 Invalid Data File.*\n"
       ".*Restore it from a copy. Press OK to quit."},
      {"invalid digit in a value",
       [] { return drav_test::OverwriteRecordBytes("DRAVDATA.DAT", 498, 20, {0x4C}); },
       kExitFileNotOpened,
       "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File \\(record 498\\).*\n"
       ".*Restore it from a copy. Press OK to quit."},
      {"month number not its key",
       [] {
         return drav_test::OverwriteRecordBytes("DRAVDATA.DAT", 498, 0, {0xF2, 0x01, 0x42, 0x00});
       },
       kExitFileNotOpened,
       "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File \\(record 498\\)"},
      {"declaration overwritten",
       [] {
         return drav_test::RunSql("DRAVDATA.DAT",
                                  "UPDATE declaration SET text = substr(text, 1, 60) || "
                                  "x'9d03ff41' || substr(text, 65)");
       },
       kExitFileNotOpened, "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File"},
      {"another database",
       [] {
         fs::remove("DRAVDATA.DAT");
         return drav_test::RunSql("DRAVDATA.DAT", "CREATE TABLE prices(month, close)");
       },
       kExitFileNotOpened, "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File"},
      {"zero length",
       [] {
         fs::resize_file("DRAVDATA.DAT", 0);
         return true;
       },
       kExitFileNotOpened, "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File"},
      {"another file's layout",
       [] {
         fs::copy_file(kShare / "SAYINGS.DAT", "DRAVDATA.DAT",
                       fs::copy_options::overwrite_existing);
         return true;
       },
       kExitInvalidDeclaration,
       "Error accessing: DRAVDATA.*\n.*Code: 47 Invalid Record Declaration.*\n"
       ".*Press OK to return to DOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(kShare / "DRAVDATA.DAT", "DRAVDATA.DAT", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(c.damage());
    const auto damaged = drav_test::FolderContents(".");
    EXPECT_EXIT(
        {
          AnswerEveryWarning();
          OpenFileChecked(DravData);
        },
        testing::ExitedWithCode(c.exit_code), c.shown);
    EXPECT_EQ(drav_test::FolderContents("."), damaged);
  }
}

// Only a rebuild that another program keeps from the file blames "other
// stations": one holding its lock, or one reading the database.
TEST_F(DamagedFiles, RebuildHeldOffByAnotherProgramSaysSo) {
  const std::vector<std::int64_t> pages = drav_test::LeafPages("DRAVDATA.DAT", "key_0");
  ASSERT_FALSE(pages.empty());
  ASSERT_TRUE(drav_test::ScramblePage("DRAVDATA.DAT", pages.front()));
  const auto damaged = drav_test::FolderContents(".");
  struct Case {
    const char* what;
    std::function<void()> hold;  // while the first warning shows
  } const cases[] = {
      {"its lock", [] { ::flock(::open("DRAVDATA.DAT", O_RDONLY), LOCK_SH); }},
      {"a reader",
       [this] {
         sqlite3_open_v2("DRAVDATA.DAT", &reader, SQLITE_OPEN_READONLY, nullptr);
         sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM declaration", nullptr, nullptr, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EXIT(
        {
          screen.then(c.hold);
          AnswerEveryWarning();
          OpenFileChecked(DravData);
        },
        testing::ExitedWithCode(kExitKeyFileNotRepaired),
        "DRAVDATA The file cannot be repaired.*\n.*while other stations are using it");
    EXPECT_EQ(drav_test::FolderContents("."), damaged);
  }
}

// Cut anywhere, the file is reported damaged: never opened with records
// missing, never rebuilt from what is left.
TEST_F(DamagedFiles, TruncatedFileIsReportedDamagedWhereverItIsCut) {
  const std::string whole = drav_test::ReadAll("DRAVDATA.DAT");
  const auto size = static_cast<std::uintmax_t>(whole.size());
  const std::vector<std::int64_t> page_size =
      drav_test::SqlIntegers("DRAVDATA.DAT", "PRAGMA page_size");
  ASSERT_EQ(page_size.size(), 1u);
  const auto page = static_cast<std::uintmax_t>(page_size[0]);
  // Within the header, and around and inside every page.
  std::vector<std::uintmax_t> lengths = {1, 15, 16, 99, 100};
  for (std::uintmax_t start = page; start < size; start += page) {
    for (std::uintmax_t length : {start - 1, start, start + 1, start + page / 2}) {
      if (length < size) lengths.push_back(length);
    }
  }
  for (const std::uintmax_t length : lengths) {
    SCOPED_TRACE(length);
    std::ofstream("DRAVDATA.DAT", std::ios::binary | std::ios::trunc)
        .write(whole.data(), static_cast<std::streamsize>(length));
    const auto damaged = drav_test::FolderContents(".");
    EXPECT_EXIT(
        {
          AnswerEveryWarning();
          OpenFileChecked(DravData);
        },
        StoppedAsDamaged, "DRAVDATA.DAT is damaged.*\n.*Code: 36 Invalid Data File");
    EXPECT_EQ(drav_test::FolderContents("."), damaged);
  }
}

}  // namespace
}  // namespace drav
