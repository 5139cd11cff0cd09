// Text-file driver: lines, tabs, line ends, exclusive create, unsupported operations.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "platform/text_file.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// One record is twelve bytes filled up with blanks, with no terminating zero.
struct Line {
  char text[12];
};

RecordDeclaration line_declaration() {
  RecordDeclaration d;
  d.label = "LINES";
  d.file_name = "LINES.TXT";
  d.prefix = "LIN";
  d.record_size = sizeof(Line);
  // Offset and length must match the record: the one field covers all twelve bytes.
  d.fields = {{"TEXT", FieldType::kString, 0, 12}};
  d.create = true;
  return d;
}

// The order of the members matters: file is built from declaration and line, and is destroyed
// before the folder it writes in.
class TextFileTest : public testing::Test {
 protected:
  // The length is passed explicitly because the array has no terminating zero to stop at.
  std::string text() const { return std::string(line.text, sizeof line.text); }
  drav_test::TempFolder folder{true};
  RecordDeclaration declaration = line_declaration();
  Line line{};
  TextFile file{declaration, line};
};

TEST_F(TextFileTest, AddWritesTrimmedLinesWithCrLf) {
  EXPECT_EQ(file.open(), 2);
  // Until a file has been opened name() gives the label; afterwards it gives the file name.
  EXPECT_EQ(file.name(), "LINES");
  ASSERT_EQ(file.create(), 0);
  EXPECT_FALSE(file.is_open());
  ASSERT_EQ(file.open(), 0);
  EXPECT_EQ(file.name(), "LINES.TXT");
  EXPECT_EQ(file.open(), 52);
  for (const char* t : {"Year Mon", "", "  x"}) {
    // memcpy overwrites only the bytes of the new text, so without clearing, the end of the line
    // before would be written again.
    file.clear();
    std::memcpy(line.text, t, std::strlen(t));
    ASSERT_EQ(file.add(), 0);
  }
  // 8 + 2, 0 + 2 and 3 + 2 bytes with their line ends. Trailing blanks are trimmed, leading ones
  // kept.
  EXPECT_EQ(file.bytes(), 17);
  ASSERT_EQ(file.close(), 0);
  EXPECT_EQ(drav_test::ReadAll("LINES.TXT"), "Year Mon\r\n\r\n  x\r\n");
  ASSERT_EQ(file.create(), 0);  // replaces
  EXPECT_EQ(drav_test::ReadAll("LINES.TXT"), "");
}

TEST_F(TextFileTest, CreateNewTakesOnlyAFreeName) {
  ASSERT_EQ(file.create_new(), 0);
  EXPECT_FALSE(file.is_open());
  struct stat st {};
  ASSERT_EQ(::stat("LINES.TXT", &st), 0);
  // The new file is readable and writable by its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0);

  std::ofstream("LINES.TXT", std::ios::binary) << "kept\r\n";
  ::chmod("LINES.TXT", 0644);
  // A name in use is refused, and the checks below show that neither content nor permissions of
  // the existing file change.
  EXPECT_EQ(file.create_new(), 380);
  EXPECT_EQ(error_code(), file_error::kFileAlreadyExists);
  EXPECT_EQ(error_text(), "File Already Exists");
  EXPECT_EQ(error_file(), "LINES.TXT");
  EXPECT_EQ(drav_test::ReadAll("LINES.TXT"), "kept\r\n");
  ASSERT_EQ(::stat("LINES.TXT", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  file.set_file_name("missing/LINES.TXT");
  EXPECT_EQ(file.create_new(), 2);
  EXPECT_EQ(error_text(), "File Not Found");

  RecordDeclaration fixed = line_declaration();
  // Without the create attribute the call fails with 54 although the name is free, and leaves no
  // file behind.
  fixed.create = false;
  TextFile no_create(fixed, line);
  no_create.set_file_name("FREE.TXT");
  EXPECT_EQ(no_create.create_new(), 54);
  EXPECT_FALSE(std::filesystem::exists("FREE.TXT"));
}

TEST_F(TextFileTest, NextReadsLinesExpandsTabsAndEndsWith33) {
  // Tab stops lie every eight columns, so the b after "a" and a tab lands in column 9. The text
  // beyond twelve characters is skipped, not read as a further record, and the last line counts
  // without a line end.
  std::ofstream("LINES.TXT", std::ios::binary)
      << "a\tb\r\nLF only\nlonger than twelve\n\tx\t\nlast";
  ASSERT_EQ(file.open(), 0);
  const char* expected[] = {"a       b   ", "LF only     ", "longer than ", "        x   ",
                            "last        "};
  for (int pass = 0; pass < 2; ++pass) {
    // set_file goes back to the first line, also after the end has been reached, so the second
    // pass reads the same records.
    ASSERT_EQ(file.set_file(), 0);
    for (const char* e : expected) {
      ASSERT_EQ(file.next(), 0);
      EXPECT_EQ(text(), e);
    }
    EXPECT_EQ(file.next(), 33);
    EXPECT_EQ(file.next(), 33);
  }
  // This is the size on disk, 5 + 8 + 19 + 4 + 4, with tabs and line ends as stored rather than
  // expanded.
  EXPECT_EQ(file.bytes(), 40);
}

TEST_F(TextFileTest, RenameReplacesTheTargetOnlyWhenClosed) {
  std::ofstream("OLD.TXT", std::ios::binary) << "old\r\n";
  ASSERT_EQ(file.create(), 0);
  ASSERT_EQ(file.open(), 0);
  file.clear();
  std::memcpy(line.text, "new", 3);
  ASSERT_EQ(file.add(), 0);
  EXPECT_EQ(file.rename("OLD.TXT"), 5);  // still open
  EXPECT_EQ(drav_test::ReadAll("OLD.TXT"), "old\r\n");
  ASSERT_EQ(file.close(), 0);

  ASSERT_EQ(file.rename("OLD.TXT"), 0);
  // After a successful rename the object follows the file to its new name; after the failed one
  // below it keeps the name it had.
  EXPECT_EQ(file.file_name(), "OLD.TXT");
  EXPECT_FALSE(std::filesystem::exists("LINES.TXT"));
  EXPECT_EQ(drav_test::ReadAll("OLD.TXT"), "new\r\n");

  file.set_file_name("MISSING.TXT");
  EXPECT_EQ(file.rename("OLD.TXT"), 2);
  EXPECT_EQ(error_file(), "MISSING.TXT");
  EXPECT_EQ(drav_test::ReadAll("OLD.TXT"), "new\r\n");
  EXPECT_EQ(file.file_name(), "MISSING.TXT");
}

TEST_F(TextFileTest, UnsupportedAndClosedOperations) {
  ASSERT_EQ(file.create(), 0);
  ASSERT_EQ(file.open(), 0);
  // Wrapping each call in a function returning int lets one loop check them all. For records_file
  // the code is fetched from error_code() instead of from its result.
  std::function<int()> unsupported[] = {
      [&] { return file.previous(); },
      [&] { return file.delete_record(); },
      [&] {
        file.records_file();
        return error_code();
      },
      [&] { return file.get_key(0); },
      [&] { return file.set_key(0); },
      [&] { return file.set_key_at(0); },
  };
  for (auto& call : unsupported) {
    EXPECT_EQ(call(), 80);
    EXPECT_EQ(error_text(), "Unsupported File Driver Function");
  }
  EXPECT_EQ(file.remove(), 5);  // still open
  ASSERT_EQ(file.close(), 0);
  // Once closed, a second close, a read and a write all answer 37 instead of touching the file.
  EXPECT_EQ(file.close(), 37);
  EXPECT_EQ(file.next(), 37);
  EXPECT_EQ(file.add(), 37);
  ASSERT_EQ(file.remove(), 0);
  EXPECT_FALSE(std::filesystem::exists("LINES.TXT"));
  EXPECT_EQ(file.remove(), 2);
  // The dollar signs are taken literally as part of the name.
  file.set_file_name("RPT00001.$$$");
  ASSERT_EQ(file.create(), 0);
  EXPECT_TRUE(std::filesystem::exists("RPT00001.$$$"));
}

}  // namespace

namespace {

TEST(FileErrors, EveryCodeCarriesItsText) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {2, "File Not Found"},
      {5, "Access Denied"},
      {8, "Insufficient Memory"},
      {33, "Record Not Available"},
      {35, "Record Not Found"},
      {36, "Invalid Data File"},
      {37, "File Not Open"},
      {38, "Invalid Key File"},
      {40, "Creates Duplicate Key"},
      {46, "Key File Must Be Rebuilt"},
      {47, "Invalid Record Declaration"},
      {52, "File Already Open"},
      {54, "No Create Attribute"},
      {63, "Exclusive Access Required"},
      {80, "Unsupported File Driver Function"},
      {302, "File Not Found"},
  };
  for (const Case& c : cases) {
    set_file_error(c.code, "X.DAT");
    EXPECT_EQ(error_text(), c.text) << c.code;
  }
}

// EACCES is DOS error 5 and becomes 305. ENOENT is the exception and keeps the plain 2, so callers
// can test for a missing file with one code. ELOOP shows the general failure, 331.
TEST(FileErrors, OperatingSystemErrorsAre300PlusTheDosError) {
  struct Case {
    int errno_value;
    int code;
    const char* text;
  } cases[] = {
      {ENOENT, 2, "File Not Found"},
      {EACCES, 305, "Access Denied"},
      {EISDIR, 305, "Access Denied"},
      {EMFILE, 304, "Too Many Open Files"},
      {ENOSPC, 339, "Insufficient Disk Space"},
      {EIO, 329, "Write Fault"},
      {ENOTDIR, 303, "Path Not Found"},
      {ELOOP, 331, "General Failure"},
  };
  for (const Case& c : cases) {
    set_os_file_error(c.errno_value, "X.DAT");
    EXPECT_EQ(error_code(), c.code) << c.errno_value;
    EXPECT_EQ(error_text(), c.text) << c.errno_value;
    EXPECT_EQ(error_file(), "X.DAT");
  }
  // Code 0 means no error and clears the file name too, even though one is passed.
  set_file_error(0, "X.DAT");
  EXPECT_EQ(error_text(), "");
  EXPECT_EQ(error_file(), "");
}

TEST(FileErrors, AFolderInTheFilesPlaceCannotBeOpened) {
  drav_test::TempFolder folder(true);
  // The path exists, so the answer must be 305 and not the 2 of a missing file, which a caller
  // might answer by creating one.
  std::filesystem::create_directory("LINES.TXT");
  RecordDeclaration declaration = line_declaration();
  Line line{};
  TextFile file(declaration, line);
  EXPECT_EQ(file.open(), 305);
  EXPECT_EQ(error_text(), "Access Denied");
}

}  // namespace
