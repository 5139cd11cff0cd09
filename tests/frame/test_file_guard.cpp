// The open guard's outcomes with their exit codes, the file-error box and
// the warning window.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "platform/file_errors.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

namespace {

using drav::WarningLines;
using platform::VirtualScreen;

// Gives each test a sample file and a scripted screen in place of a terminal. The order of the
// members matters: the file is built from the declaration and the record, and the session from the
// screen, so those must be constructed earlier and destroyed later.
class FileGuardTest : public testing::Test {
 protected:
  void SetUp() override { drav::InitFrameGlobals(); }

  // Leaves the file closed, so the test itself decides how it is opened. A failed ASSERT returns
  // only from this helper, not from the calling test.
  void CreateSample(int records) {
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(), 0);
    for (int n = 1; n <= records; ++n) {
      drav_test::fill_sample(record, n);
      ASSERT_EQ(file.add(), 0);
    }
    ASSERT_EQ(file.close(), 0);
  }

  // The temporary folder as a death test's pattern matches it.
  std::string FolderPattern() const {
    std::string pattern;
    for (char c : folder.path().string()) {
      // The path becomes part of a regular expression, so a dot in "/tmp/a.b" is escaped to match
      // only a dot.
      if (c == '.' || c == '+' || c == '*' || c == '?') pattern += '\\';
      pattern += c;
    }
    return pattern;
  }

  // The whole screen the next time the program waits for input, on stderr,
  // where a death test can match it.
  void DumpScreenAtNextInput() {
    // The step is only queued here and runs when the program asks for input, at which point the
    // window is already drawn.
    screen.then([this] { std::fprintf(stderr, "%s\n", screen.snapshot().c_str()); });
  }

  drav_test::TempFolder folder{true};
  platform::RecordDeclaration declaration = drav_test::sample_declaration();
  drav_test::SampleRecord record{};
  platform::KeyedFile file{declaration, record};
  VirtualScreen screen;
  platform::ScreenSession session{screen};
};

TEST_F(FileGuardTest, OpenFileIsOpenedAndReopeningCountsAsOpened) {
  CreateSample(2);
  drav::OpenFileChecked(file);
  ASSERT_TRUE(file.is_open());
  // Opening a file that is already open counts as success, so no box appears and the file stays
  // usable.
  drav::OpenFileChecked(file);
  EXPECT_TRUE(file.is_open());
  EXPECT_EQ(file.records_file(), 2);
  EXPECT_EQ(screen.presents(), 0);  // nothing was shown
}

TEST_F(FileGuardTest, MissingFileShowsTheBoxAndExitsWithOne) {
  // OpenFileChecked ends the program on this path, so it runs in a child process. The pattern
  // expects the box first, from the screen dump, and then the stop message written to standard
  // error after the box is answered.
  EXPECT_EXIT(
      {
        DumpScreenAtNextInput();
        screen.key(platform::kEnterKey);
        drav::OpenFileChecked(file);
      },
      testing::ExitedWithCode(1),
      "Cause: SAMPLE File could not be opened.*\n.*File : SAMPLE.DAT.*\n.*Error: 2 - File Not "
      "Found(.|\n)*\ndrav: SAMPLE File could not be opened\n  File : SAMPLE.DAT\n  Error: 2 - "
      "File Not Found\n  Data folder: " +
          FolderPattern() + "\n$");
}

TEST_F(FileGuardTest, LayoutMismatchWarnsAndExitsWith47) {
  CreateSample(1);
  platform::RecordDeclaration other = declaration;
  // One renamed field is enough for the file on disk to disagree with the declaration. The exit
  // code is then the error code 47 itself, whereas a missing file, error 2, exits with 1.
  other.fields[2].name = "TITLE";
  platform::KeyedFile changed(other, record);
  EXPECT_EXIT(
      {
        DumpScreenAtNextInput();
        screen.key(platform::kEnterKey);
        drav::OpenFileChecked(changed);
      },
      testing::ExitedWithCode(47),
      "Error accessing: SAMPLE.*\n.*Code: 47 Invalid Record Declaration.*\n.*Press OK to return to "
      "DOS(.|\n)*\ndrav: Error accessing: SAMPLE\n  Code: 47 Invalid Record Declaration\n  Data "
      "folder: " +
          FolderPattern() + "\n$");
}

TEST_F(FileGuardTest, TheBoxOfAStopStandsAloneOnAClearedScreen) {
  // A window of the procedure that was opening the file is not left beside
  // the box.
  platform::screen_buffer().write(12, 1, std::string(80, 'x'), 0x4F);
  EXPECT_EXIT(
      {
        screen.then([this] {
          const std::string shown = screen.snapshot();
          // The box's own text has no 'x', so one found on the screen can only come from the row
          // written above.
          std::fputs(shown.find('x') == std::string::npos ? "clean" : "stray", stderr);
        });
        screen.key(platform::kEnterKey);
        drav::OpenFileChecked(file);
      },
      testing::ExitedWithCode(1), "^clean");
}

TEST_F(FileGuardTest, DamagedKeysAreRebuiltAfterAWarning) {
  CreateSample(3);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("SAMPLE.DAT", &db), SQLITE_OK);
  // The keys are SQLite indexes, so dropping one through a separate connection damages the keys
  // and leaves the records whole. CreateSample has closed the file, and this connection is closed
  // again before the guard opens it.
  ASSERT_EQ(sqlite3_exec(db, "DROP INDEX key_1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  std::string warning;
  // The snapshot comes before Enter in the script, because the window is gone once it is answered.
  screen.then([&] { warning = screen.snapshot(); }).key(platform::kEnterKey);
  drav::OpenFileChecked(file);

  EXPECT_NE(warning.find("SAMPLE Key file is invalid"), std::string::npos) << warning;
  EXPECT_NE(warning.find("Press OK to rebuild keyfile"), std::string::npos) << warning;
  ASSERT_TRUE(file.is_open());
  EXPECT_TRUE(screen.script_done());
  // The reverse key holds the negated number, so -2 must find record 2 through the rebuilt keys.
  record.RNUMBER = -2;
  EXPECT_EQ(file.get_key(drav_test::kSampleReverseKey), 0);
  EXPECT_EQ(record.NUMBER, 2);
}

TEST_F(FileGuardTest, APushedKeySurvivesTheRebuildWarningAndATypedAheadKeyDoesNotAnswerIt) {
  CreateSample(3);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("SAMPLE.DAT", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP INDEX key_1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  platform::push_key(platform::kInsKey);  // for the window after the open
  // Becomes true only if the warning is still waiting after the first Enter. Had that early key
  // answered it, the later steps would be left over and script_done would be false.
  bool answered_after_it_appeared = false;
  screen
      .key(platform::kEnterKey)  // typed before the warning appeared
      .then([&] { answered_after_it_appeared = true; })
      .key(platform::kEnterKey);
  drav::OpenFileChecked(file);

  ASSERT_TRUE(file.is_open());
  EXPECT_TRUE(answered_after_it_appeared);
  EXPECT_TRUE(screen.script_done());
  // The pushed key was neither dropped nor taken as the answer to the warning.
  ASSERT_TRUE(platform::key_waiting());
  EXPECT_EQ(platform::read_key(), platform::kInsKey);
}

TEST_F(FileGuardTest, ReportFileErrorShowsNothingAfterSuccess) {
  CreateSample(1);
  ASSERT_EQ(file.open(), 0);
  // No file is passed in: the function goes by the error left by the last file operation, here a
  // successful open, and returns false.
  EXPECT_FALSE(drav::ReportFileError("Record could not be ADDed"));
  EXPECT_EQ(screen.presents(), 0);

  record.NUMBER = 9;
  // The sample holds only record 1, so looking up 9 fails with 35 and leaves that error for the
  // box.
  ASSERT_EQ(file.get_key(drav_test::kSampleNumberKey), 35);
  std::string box;
  screen.then([&] { box = screen.snapshot(); }).key(platform::kEnterKey);
  EXPECT_TRUE(drav::ReportFileError("Could not READ Record"));
  EXPECT_NE(box.find("Cause: Could not READ Record"), std::string::npos) << box;
  EXPECT_NE(box.find("Error: 35 - Record Not Found"), std::string::npos) << box;
}

// The three line fields of the warning window as shown: 45 cells from
// column 5 of window rows 3-5, found from the frame around the Ok button.
std::vector<std::string> WarningRows(const VirtualScreen& screen) {
  // The first text line lies four rows above the button, so starting at row 5 keeps row - 4 at 1
  // or more.
  for (int row = 5; row <= platform::kScreenRows; ++row) {
    const std::u32string cells = platform::decode_text(screen.row(row));
    if (cells.find(U"Ok") == std::u32string::npos) continue;
    // The search runs on decoded characters, since the frame character takes several bytes in
    // UTF-8 and a byte offset would cut at the wrong column.
    const std::size_t frame = cells.find(U'█');
    std::vector<std::string> lines;
    for (int line = row - 4; line <= row - 2; ++line) {
      lines.push_back(
          platform::encode_utf8(platform::decode_text(screen.row(line)).substr(frame + 4, 45)));
    }
    return lines;
  }
  // Without a button on the screen the result is empty, which the callers catch by asserting three
  // lines.
  return {};
}

TEST_F(FileGuardTest, WarningLinesAreCentredCutAndClearedAfterwards) {
  // The outer blanks are trimmed before centring: "short" leaves 40 of 45 cells, 20 on each side.
  // The 50 characters of the last line are cut to 45.
  WarningLines.Set("  short  ", "", std::string(50, 'x'));
  std::vector<std::string> shown;
  screen.then([&] { shown = WarningRows(screen); }).key(platform::kEscKey);
  drav::ShowWarning();

  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], std::string(20, ' ') + "short" + std::string(20, ' '));
  EXPECT_EQ(shown[1], std::string(45, ' '));
  EXPECT_EQ(shown[2], std::string(45, 'x'));
  // The lines are shared by all warnings, so text left here could turn up in the next one.
  EXPECT_TRUE(WarningLines.WarningLine1.empty());
  EXPECT_TRUE(WarningLines.WarningLine2.empty());
  EXPECT_TRUE(WarningLines.WarningLine3.empty());
  // The window is gone again.
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    EXPECT_EQ(platform::screen_buffer().row_text(row), std::string(80, ' '));
  }
}

TEST_F(FileGuardTest, OddSpareBlankGoesLeft) {
  WarningLines.Set("ab", "abc", "");
  std::vector<std::string> shown;
  screen.then([&] { shown = WarningRows(screen); }).key(platform::kEnterKey);
  drav::ShowWarning();
  ASSERT_EQ(shown.size(), 3u);
  // Two characters leave 43 blanks, split 22 and 21, while three leave 42, which split evenly.
  EXPECT_EQ(shown[0], std::string(22, ' ') + "ab" + std::string(21, ' '));
  EXPECT_EQ(shown[1], std::string(21, ' ') + "abc" + std::string(21, ' '));
}

}  // namespace
