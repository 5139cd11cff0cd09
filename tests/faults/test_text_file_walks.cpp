// Storage faults walked over the operations that write text files: the
// export of DRAVDATA to DATAFILE.DAT and the preview of the current
// forecast (the preview file, its report and its viewer). Every failure is
// reported with its text, no file of the operation is left behind, a
// previous DATAFILE.DAT stays as it was, the keyed files are never written,
// and the same operation then succeeds once the fault is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "disk_state.h"
#include "forecast/forecast_procedure.h"
#include "frame/globals.h"
#include "frame/records.h"
#include "maintenance/ascii_export.h"
#include "maintenance/maintenance_globals.h"
#include "platform/keys.h"
#include "storage_walk.h"
#include "support/shipped_data.h"
#include "support/temp_folder.h"
#include "walk_files.h"

namespace drav {
namespace {

namespace fs = std::filesystem;
using drav_test::RunOutcome;
using drav_test::StorageFault;

// The folder's files other than the keyed files, each with its contents.
using FolderState = std::map<std::string, std::string>;

class TextFileWalk : public testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    InitMaintenanceGlobals();
    ASSERT_TRUE(drav_test::CopyShippedFile("SETUPS.DAT", folder_.path()));
    ASSERT_EQ(Setups.open(), 0);
  }
  // The shipped monthly data, or (with `months`) a file of that many.
  void OpenMonthlyData(int32_t months = 0) {
    if (months > 0) {
      ASSERT_NO_FATAL_FAILURE(drav_test::CreateMonths(months));
    } else {
      ASSERT_TRUE(drav_test::CopyShippedFile("DRAVDATA.DAT", folder_.path()));
    }
    ASSERT_EQ(DravData.open(), 0);
  }
  void TearDown() override {
    faults_.Disarm();
    for (platform::KeyedFile* file : {&DravData, &Setups}) {
      if (file->is_open()) {
        EXPECT_EQ(file->close(), 0);
      }
    }
    PrintDestination.clear();
    OutputDevice.clear();
  }

  static FolderState Folder() {
    static const std::set<std::string> kKeyed = {"DRAVDATA.DAT", "SETUPS.DAT"};
    FolderState state;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      if (kKeyed.count(name) != 0 || name.ends_with("-journal")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream contents;
      contents << in.rdbuf();
      state[name] = contents.str();
    }
    return state;
  }

  // Walks every fault over `op`, each run from the folder as `start` (the
  // text files) leaves it; returns the number of faults tried.
  int Walk(const std::vector<platform::KeyCode>& script, const std::function<void()>& op,
           const std::function<void()>& start) {
    start();
    const FolderState before = Folder();
    const drav_test::FileState keyed = drav_test::ReadThrough(DravData);
    faults_.ResetCounts();
    const RunOutcome clean = drav_test::RunProcedure(script, op);
    const drav_test::CallCounts counts = faults_.Counts();
    EXPECT_TRUE(clean.ended) << clean.problem;
    EXPECT_FALSE(clean.ReportedAnyFailure());
    EXPECT_EQ(counts.keyed, (std::array<int, 3>{}));  // the keyed files are only read
    EXPECT_GT(counts.text[static_cast<int>(drav_test::Call::kWrite)], 0);
    const FolderState after = Folder();
    if (HasFailure()) return 0;

    const std::vector<StorageFault> faults = drav_test::FaultsOf(counts);
    for (const StorageFault& fault : faults) {
      SCOPED_TRACE(fault.Describe());
      start();
      faults_.ResetCounts();
      faults_.Arm(fault);
      const RunOutcome run = drav_test::RunProcedure(script, op);
      faults_.Disarm();
      EXPECT_TRUE(run.ended) << run.problem;
      EXPECT_GE(faults_.Failures(), 1);
      EXPECT_TRUE(run.Reported(fault)) << "a failure is not reported; the last dialog:\n"
                                       << (run.dialogs.empty() ? "none" : run.dialogs.back());
      EXPECT_EQ(Folder(), before);
      const RunOutcome again = drav_test::RunProcedure(script, op);
      EXPECT_TRUE(again.ended) << again.problem;
      EXPECT_FALSE(again.ReportedAnyFailure());
      EXPECT_EQ(Folder(), after) << "the operation fails again without the fault";
      EXPECT_EQ(drav_test::ReadThrough(DravData), keyed);
      if (HasFailure()) break;  // one fault's failures say enough
    }
    return static_cast<int>(faults.size());
  }

  drav_test::TempFolder folder_{true};
  drav_test::StorageFaults faults_{{"DATAFILE.$$$", "DATAFILE.DAT", "DATAFILE.TXT", "RPT*"}};
};

TEST_F(TextFileWalk, Export) {
  // Every line of the export is a write: the shipped file has 739 of them.
  ASSERT_NO_FATAL_FAILURE(OpenMonthlyData(drav_test::LongVariants() ? 0 : 30));
  const int faults = Walk({platform::alt_key('O')}, MakeAsciiFile, [] {
    std::ofstream("DATAFILE.DAT", std::ios::binary | std::ios::trunc) << "previous\r\n";
  });
  RecordProperty("faults", faults);
}

TEST_F(TextFileWalk, ForecastPreview) {
  ASSERT_NO_FATAL_FAILURE(OpenMonthlyData());
  PrintDestination.assign_cut("FILE");
  const int faults = Walk({platform::alt_key('D')}, RunCurrentForecast, [] {});
  RecordProperty("faults", faults);
}

}  // namespace
}  // namespace drav
