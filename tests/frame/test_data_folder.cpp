/*
 * Checks how the data folder is chosen, created, filled and entered. Each fixture test has two
 * temporary folders, one standing for the installed program files and one for the user's home, and
 * passes EnterDataFolder a folder, a flag that is true for the default folder, and the source of
 * the shipped files. An empty string back means success, other text is the error. Success changes
 * the current directory of the whole process, so the fixture saves it first and puts it back. The
 * remaining tests check how paths follow from environment variables and the build tree.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frame/data_folder.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed at the end of the statement and
  // can be read at once.
  std::ofstream(path, std::ios::binary) << text;
}

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    fs::create_directory(share_.path() / "share");
    for (const char* name : drav::kShippedDataFiles) {
      // The text holds the file's own name, so a test notices a copy that landed under the wrong
      // name.
      WriteFile(program_files() / name, std::string("shipped ") + name);
    }
  }
  // TearDown runs before the members are destroyed, so the process has left the temporary folders
  // by then.
  void TearDown() override { fs::current_path(start_); }
  fs::path program_files() const { return share_.path() / "share"; }

  drav_test::TempFolder share_;
  drav_test::TempFolder home_;
  fs::path start_;
};

TEST_F(DataFolderTest, NewDefaultFolderIsCreatedFilledAndEntered) {
  // Neither .local nor share exists yet, so the parents have to be created too.
  const fs::path folder = home_.path() / ".local" / "share" / "drav";
  ASSERT_EQ(drav::EnterDataFolder(folder.string(), true, program_files().string()), "");
  // The current directory comes back with links resolved, while the temporary path may contain
  // some, hence canonical.
  EXPECT_EQ(fs::current_path(), fs::canonical(folder));
  for (const char* name : drav::kShippedDataFiles) {
    EXPECT_EQ(ReadFile(folder / name), std::string("shipped ") + name);
  }
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  // Nothing but the folder itself is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.parent_path()), fs::directory_iterator()),
            1);
}

TEST_F(DataFolderTest, ExistingFolderIsNeverRefilled) {
  const fs::path folder = home_.path() / "drav";
  fs::create_directory(folder);
  WriteFile(folder / "SAYINGS.DAT", "mine");  // SETUPS.DAT and DRAVDATA.DAT missing
  ASSERT_EQ(drav::EnterDataFolder(folder.string(), true, program_files().string()), "");
  EXPECT_EQ(ReadFile(folder / "SAYINGS.DAT"), "mine");
  EXPECT_FALSE(fs::exists(folder / "SETUPS.DAT"));
  EXPECT_FALSE(fs::exists(folder / "DRAVDATA.DAT"));
}

TEST_F(DataFolderTest, ChosenFolderIsNeverCreatedOrFilled) {
  const fs::path folder = home_.path() / "elsewhere";
  EXPECT_NE(drav::EnterDataFolder(folder.string(), false, program_files().string()), "");
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(fs::current_path(), start_);
}

TEST_F(DataFolderTest, FailedFillLeavesNoFolder) {
  // With one source file gone the filling cannot finish, and the message must name that file.
  fs::remove(program_files() / "SETUPS.DAT");
  const fs::path folder = home_.path() / "drav";
  const std::string message =
      drav::EnterDataFolder(folder.string(), true, program_files().string());
  EXPECT_NE(message.find("SETUPS.DAT"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::is_empty(home_.path()));
}

TEST(DefaultDataFolder, FollowsXdgDataHomeThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate the pointers getenv returned.
  const std::string saved_xdg = xdg ? xdg : "", saved_home = home ? home : "";
  ::setenv("HOME", "/home/investor", 1);
  ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(drav::DefaultDataFolder(), "/data/xdg/drav");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(drav::DefaultDataFolder(), "/home/investor/.local/share/drav");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(drav::DefaultDataFolder(), "/home/investor/.local/share/drav");
  ::unsetenv("HOME");
  EXPECT_EQ(drav::DefaultDataFolder(), std::nullopt);
  // Both variables are unset by now, so one that was unset before the test needs no restoring.
  if (xdg) ::setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  if (home) ::setenv("HOME", saved_home.c_str(), 1);
}

TEST(ProgramFilesFolder, TestsInTheBuildTreeUseTheBuildShareFolder) {
  EXPECT_EQ(drav::ProgramFilesFolder(), std::string(DRAV_BINARY_DIR) + "/share");
}

}  // namespace
