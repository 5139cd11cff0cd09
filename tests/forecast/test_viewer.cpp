// The report viewer on the virtual screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forecast/forecast_procedure.h"
#include "forecast/report_viewer.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

using platform::alt_key;

// Runs the viewer without a terminal. A test writes the preview, queues its checks and keys on the
// virtual screen, and then calls ViewReportFile, which works through that script before it
// returns. So the script must be queued before the call, and it must end by closing the viewer;
// script_done shows that nothing was left over.
class Viewer : public ::testing::Test {
 protected:
  Viewer() : session_(screen_) {
    ReportKind = kReportKindForecast;
    OutputDevice.assign_cut(kPreview);
  }
  // OutputDevice is global, so it is cleared to keep the preview's name from reaching a later
  // test.
  ~Viewer() override { OutputDevice.clear(); }

  // A preview of `count` lines "line 1" ...
  void WritePreview(int count) {
    // Binary mode keeps the CR LF pairs as written. The stream closes at the end of this function,
    // before the viewer opens the file.
    std::ofstream out(kPreview, std::ios::binary);
    for (int i = 1; i <= count; ++i) out << "line " << i << "\r\n";
  }
  bool PreviewExists() const { return std::filesystem::exists(kPreview); }

  static constexpr const char* kPreview = "RPT00001.$$$";
  drav_test::TempFolder folder_{true};
  platform::VirtualScreen screen_;
  // Declared after screen_, which it refers to, and so destroyed before it.
  platform::ScreenSession session_;
};

TEST_F(Viewer, BlankOutputDeviceShowsNothing) {
  OutputDevice.clear();
  WritePreview(3);
  // No key is queued: with a blank name the viewer must return without waiting for input, and
  // leave the file alone.
  ViewReportFile();
  EXPECT_TRUE(screen_.snapshot().find("Viewing") == std::string::npos);
  EXPECT_TRUE(PreviewExists());
}

TEST_F(Viewer, ShortFileIsListedWithItsStatusAndDoneDeletesIt) {
  WritePreview(3);
  screen_
      .then([&] {
        EXPECT_EQ(screen_.row_trimmed(1), "line 1");
        EXPECT_EQ(screen_.row_trimmed(3), "line 3");
        EXPECT_EQ(screen_.row_trimmed(4), "");
        EXPECT_EQ(screen_.row_trimmed(23), "Viewing: RPT00001.$$$");
        EXPECT_NE(screen_.row(24).find("Scroll Down to see more."), std::string::npos);
      })
      .key(alt_key('D'));
  ViewReportFile();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(PreviewExists());
}

TEST_F(Viewer, EmptyPreviewOpensWithAnEmptyList) {
  // A file of zero bytes exists, so it is shown as an empty list and not reported as missing.
  WritePreview(0);
  screen_.then([&] {
    EXPECT_EQ(screen_.row_trimmed(1), "");
    EXPECT_EQ(screen_.row_trimmed(23), "Viewing: RPT00001.$$$");
  });
  screen_.key(alt_key('D'));
  ViewReportFile();
  EXPECT_FALSE(PreviewExists());
}

TEST_F(Viewer, LargeFileWarningStartsAboveExactly153600Bytes) {
  for (std::int64_t size : {kLargePreviewBytes, kLargePreviewBytes + 1}) {
    {
      std::ofstream out(kPreview, std::ios::binary);
      // The two bytes of CR LF complete the length, so the file has exactly `size` bytes.
      out << std::string(static_cast<size_t>(size - 2), 'x') << "\r\n";
    }
    bool warned = false;
    // A fresh screen for each size, as the two scripts differ: the warning takes one more key.
    platform::VirtualScreen screen;
    platform::ScreenSession session(screen);
    screen.then([&] {
      warned =
          screen.snapshot().find("This is a large file and may take a while") != std::string::npos;
    });
    if (size > kLargePreviewBytes) screen.key(platform::kEnterKey);  // Ok of the warning
    screen.key(alt_key('D'));
    ViewReportFile();
    EXPECT_EQ(warned, size > kLargePreviewBytes) << size;
    EXPECT_TRUE(screen.script_done()) << size;
    EXPECT_FALSE(PreviewExists());
  }
}

TEST_F(Viewer, EscWhileLoadingShowsTheLoadedPartAndDoneStillDeletes) {
  WritePreview(200);
  screen_.key(platform::kEscKey)
      .then([&] {
        EXPECT_EQ(screen_.row_trimmed(1), "line 1");
        EXPECT_EQ(screen_.row_trimmed(2), "");  // loading stopped after the first line
        EXPECT_EQ(screen_.row_trimmed(23), "Viewing: RPT00001.$$$");
      })
      .key(alt_key('D'));
  ViewReportFile();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(PreviewExists());
}

TEST_F(Viewer, AnInterruptClosesTheViewerAndDeletesThePreview) {
  WritePreview(3);
  screen_.then([] {}).interrupt();
  ViewReportFile();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(PreviewExists());
}

TEST_F(Viewer, MissingPreviewIsReportedAndNoWindowOpens) {
  std::string box;
  // No preview was written, so the first screen is the message box; Enter answers it.
  screen_.then([&] { box = screen_.snapshot(); }).key(platform::kEnterKey);
  ViewReportFile();
  EXPECT_NE(box.find("Cannot Locate Selected File"), std::string::npos) << box;
  EXPECT_EQ(box.find("Viewing:"), std::string::npos);
}

TEST_F(Viewer, PrintWithoutAProcedureForItsKindClosesAndDeletes) {
  // A kind with no procedure to re-run: Print only closes the preview.
  // Its key, a click on it and Enter or Space on it all press it.
  ReportKind = 9;
  for (int way = 0; way < 4; ++way) {
    // Written anew for each way, because closing the viewer deletes it.
    WritePreview(3);
    platform::VirtualScreen screen;
    platform::ScreenSession session(screen);
    screen.then([] {});
    if (way == 0) screen.key(alt_key('P'));
    if (way == 1) screen.click(24, 12);
    if (way == 2) screen.keys({platform::kTabKey, platform::kEnterKey});  // from the list to Print
    if (way == 3) screen.keys({platform::kTabKey, platform::kSpaceKey});
    ViewReportFile();
    EXPECT_TRUE(screen.script_done()) << way;
    EXPECT_FALSE(PreviewExists()) << way;
  }
  // Puts the global back to the kind the fixture sets, so that 9 does not stay behind.
  ReportKind = kReportKindForecast;
}

}  // namespace
}  // namespace drav
