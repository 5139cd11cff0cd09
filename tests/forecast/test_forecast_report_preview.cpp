/*
 * Checks that a preview file takes the lowest unused number, is created empty and private to its
 * owner, and that failure comes back as text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "forecast/forecast_procedure_preview.h"
#include "support/temp_folder.h"

namespace {

TEST(PreviewFile, SmallestFreeNumberIsClaimedPrivately) {
  drav_test::TempFolder folder(true);
  std::ofstream("RPT00001.$$$");
  std::ofstream("RPT00002.$$$");
  std::ofstream("RPT00004.$$$");
  std::string error;
  EXPECT_EQ(drav::CreatePreviewFile(error), "RPT00003.$$$");
  // 3 was claimed by the call above and 4 existed already, so the next gap is 5.
  EXPECT_EQ(drav::CreatePreviewFile(error), "RPT00005.$$$");
  struct stat st;
  ASSERT_EQ(::stat("RPT00003.$$$", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0);
}

TEST(PreviewFile, AFolderThatCannotTakeItIsReported) {
  drav_test::TempFolder folder(true);
  std::filesystem::remove(folder.path());  // the current directory is gone
  std::string error;
  // Failure is a result that tests false, with the reason in `error`.
  EXPECT_FALSE(drav::CreatePreviewFile(error));
  EXPECT_EQ(error, "RPT00001.$$$: File Not Found");
}

}  // namespace
