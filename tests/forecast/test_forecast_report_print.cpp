// The forecast procedure end to end on the virtual screen: preview, Done,
// Print to FILE and to a port, the nested viewer, refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "forecast/forecast_procedure.h"
#include "frame/globals.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/report_file_notice.h"
#include "test_model_fixture.h"

namespace drav::test {
namespace {

using drav_test::CountOf;
using drav_test::DismissReportFileNotice;
using drav_test::ReadAll;
using platform::alt_key;

// Runs the whole procedure against a scripted screen. Keys and checks are queued first, and the
// procedure then consumes them in order; a `then` step runs at its place in the script, while the
// viewer or dialog is still up. script_done() afterwards shows that no queued step was left over.
class ForecastPrint : public ScreenModelFiles {
 protected:
  void SetUp() override {
    ScreenModelFiles::SetUp();
    // 63 consecutive months ending at 336, which is December 1992. The base SetUp comes first
    // because the months are added to the files it prepares.
    for (int32_t n = 274; n <= 336; ++n) AddMonth(n, MonthFigures{});
  }
  // A check that the viewer has loaded its preview: keys typed ahead would
  // reach it while it loads.
  std::function<void()> Loaded() {
    return
        [this] { EXPECT_NE(screen_.snapshot().find("Viewing: RPT00001.$$$"), std::string::npos); };
  }
};

TEST_F(ForecastPrint, FirstRunPreviewsTheReportAndDoneRemovesIt) {
  // The viewer as shown: golden screen forecast_report_viewer.
  screen_.then([&] { EXPECT_TRUE(std::filesystem::exists("RPT00001.$$$")); }).key(alt_key('D'));
  RunCurrentForecast();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(AnyPreview());
  EXPECT_FALSE(std::filesystem::exists("DATAFILE.TXT"));
  EXPECT_TRUE(OutputDevice.empty());
  EXPECT_EQ(DestinationChosen, 1);
}

TEST_F(ForecastPrint, PrintToFileAppendsEachReportAfterWhatWasThere) {
  { std::ofstream("DATAFILE.TXT", std::ios::binary) << "earlier report\r\n"; }
  // Captured before Print is pressed, because Done removes the preview. The comparison below then
  // shows that the printed report is byte for byte what was previewed.
  std::string preview;
  for (int run = 0; run < 2; ++run) {
    screen_.then([&] { preview = ReadAll("RPT00001.$$$"); })
        .key(alt_key('P'));  // the re-run prints, says where, and shows the same preview again
    DismissReportFileNotice(screen_);
    screen_.then(Loaded()).key(alt_key('D'));
    RunCurrentForecast();
    EXPECT_TRUE(screen_.script_done());
    EXPECT_FALSE(AnyPreview());
  }
  std::string file = ReadAll("DATAFILE.TXT");
  // Print appends: the text already there stays in front, and the second run adds its report after
  // the first.
  EXPECT_EQ(file, "earlier report\r\n" + preview + preview);
  EXPECT_EQ(CountOf(file, "THE S&P 500 FORECASTS"), 2);
}

TEST_F(ForecastPrint, PrintInTheNestedViewerPrintsOnceMoreOneLevelDeeper) {
  screen_.then(Loaded()).key(alt_key('P'));
  DismissReportFileNotice(screen_);
  screen_.then(Loaded()).key(alt_key('P'));  // the second viewer
  DismissReportFileNotice(screen_);
  // A single Done is queued for three viewers, so it has to leave every level; otherwise the outer
  // ones would still wait for a key.
  screen_.then(Loaded()).key(alt_key('D'));  // the third viewer, still on the first run's preview
  RunCurrentForecast();
  EXPECT_TRUE(screen_.script_done());
  // The second footer occurs once per report, so 2 means one report for each Print.
  EXPECT_EQ(CountOf(ReadAll("DATAFILE.TXT"), "Page     2"), 2);
  EXPECT_FALSE(AnyPreview());
  EXPECT_TRUE(OutputDevice.empty());
}

TEST_F(ForecastPrint, MovingTheFocusAcrossPrintPrintsNothing) {
  using platform::kShiftTabKey;
  using platform::kTabKey;
  // The focus passes over the buttons in both directions and by arrow keys. The file is checked
  // before Done as well as after, so a print caused by the focus alone cannot be confused with one
  // caused by closing.
  screen_.then(Loaded())
      .keys({kTabKey, kTabKey, kTabKey, kTabKey, kTabKey, kTabKey, kTabKey})
      .keys({kShiftTabKey, kShiftTabKey, kShiftTabKey, kShiftTabKey, kShiftTabKey})
      .keys({platform::kRightKey, platform::kLeftKey, platform::kDownKey, platform::kUpKey})
      .then([&] { EXPECT_FALSE(std::filesystem::exists("DATAFILE.TXT")); })
      .key(alt_key('D'));
  RunCurrentForecast();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(std::filesystem::exists("DATAFILE.TXT"));
  EXPECT_FALSE(AnyPreview());
}

TEST_F(ForecastPrint, EachWayOfPressingPrintPrintsOnce) {
  struct Way {
    const char* name;
    std::function<void(platform::VirtualScreen&)> press;
  } const ways[] = {
      {"Alt+P", [](platform::VirtualScreen& s) { s.key(alt_key('P')); }},
      {"click", [](platform::VirtualScreen& s) { s.click(24, 12); }},
      {"Tab, Enter",
       [](platform::VirtualScreen& s) {
         s.keys({platform::kTabKey, platform::kEnterKey});
       }},
      {"Tab, Space",
       [](platform::VirtualScreen& s) {
         s.keys({platform::kTabKey, platform::kSpaceKey});
       }},
  };
  for (const Way& way : ways) {
    // Printing appends, so the file of the previous way has to go or the count would grow with
    // each round.
    std::filesystem::remove("DATAFILE.TXT");
    screen_.then(Loaded());
    way.press(screen_);
    DismissReportFileNotice(screen_);
    screen_.then(Loaded()).key(alt_key('D'));
    RunCurrentForecast();
    EXPECT_TRUE(screen_.script_done()) << way.name;
    EXPECT_EQ(CountOf(ReadAll("DATAFILE.TXT"), "Page     2"), 1) << way.name;
    EXPECT_FALSE(AnyPreview()) << way.name;
  }
}

TEST_F(ForecastPrint, APreviewThatCannotBeCreatedIsReportedAndNothingIsShown) {
  // The keyed files stay open; the current directory, where the preview
  // would go, is gone.
  ASSERT_EQ(Setups.open(), 0);
  drav_test::TempFolder gone(true);
  std::filesystem::remove(gone.path());
  std::string warning;
  // Enter for the warning is the only key queued. A viewer opened after it would have no key to
  // close it.
  screen_.then([&] { warning = screen_.snapshot(); }).key(platform::kEnterKey);
  RunCurrentForecast();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_NE(warning.find("The report preview could not be created:"), std::string::npos) << warning;
  EXPECT_NE(warning.find("Nothing was printed."), std::string::npos) << warning;
  EXPECT_EQ(warning.find("Viewing:"), std::string::npos) << warning;
  EXPECT_TRUE(OutputDevice.empty());
}

TEST_F(ForecastPrint, PrintToAParallelPortGoesToItsDevice) {
  std::string port = (std::filesystem::current_path() / "lpt2.out").string();
  // A full path to an ordinary file stands for the port, so what was sent to it can be read back.
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("LPT2", port);
  PrintDestination.assign_cut("LPT2");
  // No notice is dismissed here, unlike when printing to FILE: the nested viewer follows Print
  // directly.
  screen_.then(Loaded()).key(alt_key('P')).then(Loaded()).key(alt_key('D'));
  RunCurrentForecast();
  EXPECT_EQ(CountOf(ReadAll(port), "Page     2"), 1);
  EXPECT_FALSE(std::filesystem::exists("DATAFILE.TXT"));
  EXPECT_FALSE(AnyPreview());
}

TEST_F(ForecastPrint, ADeviceThatCannotBeOpenedIsReportedAndNothingIsPrinted) {
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("LPT3", "/nonexistent-dir/lpt3");
  PrintDestination.assign_cut("LPT3");
  std::string warning;
  // A failed device does not end the run: after the warning the nested viewer still opens on the
  // preview, and one Done closes both.
  screen_.then(Loaded())
      .key(alt_key('P'))
      .then([&] { warning = screen_.snapshot(); })
      .key(platform::kEnterKey)  // Ok of the warning
      .then(Loaded())
      .key(alt_key('D'));  // the nested viewer
  RunCurrentForecast();
  EXPECT_NE(warning.find("Cannot print to LPT3:"), std::string::npos) << warning;
  EXPECT_NE(warning.find("No such file or directory"), std::string::npos) << warning;
  EXPECT_TRUE(screen_.script_done());
  EXPECT_FALSE(AnyPreview());
}

TEST_F(ForecastPrint, HistoricalPrintReRunsTheSameMonth) {
  ForecastSource = kSourceHistorical;
  DestinationChosen = 0;
  // The month to forecast is passed in through the record buffer. The re-run started by Print must
  // find the same month again, although the first run has read other records since.
  Dra.NUMBER = 336;
  screen_.then(Loaded()).key(alt_key('P'));
  DismissReportFileNotice(screen_);
  screen_.then(Loaded()).key(alt_key('D'));
  ComputeForecast();
  EXPECT_TRUE(screen_.script_done());
  std::string file = ReadAll("DATAFILE.TXT");
  // The heading is printed on each of the two pages, so 2 means one report.
  EXPECT_EQ(CountOf(file, "Dec 1992   QUANTIVALER MODEL FORECAST     Historical Forecast"), 2)
      << file;
  EXPECT_FALSE(AnyPreview());
}

TEST_F(ForecastPrint, UnknownHistoricalMonthMakesNoReport) {
  ForecastSource = kSourceHistorical;
  DestinationChosen = 0;
  // Beyond the last month, 336. No key is queued because no dialog or viewer is expected; the
  // cleared number tells the caller that the month was not found.
  Dra.NUMBER = 400;
  ComputeForecast();
  EXPECT_TRUE(screen_.script_done());
  EXPECT_EQ(Dra.NUMBER, 0);
  EXPECT_FALSE(AnyPreview());
}

TEST_F(ForecastPrint, ShortWindowIsWarnedAboutAndLeavesNoPreview) {
  ForecastSource = kSourceHistorical;
  DestinationChosen = 0;
  // The months from 274 to 300 inclusive are 27, too few for the model, so the warning must name
  // both the month and the number found.
  Dra.NUMBER = 300;  // 27 months from 274
  std::string warning;
  screen_.then([&] { warning = screen_.snapshot(); }).key(platform::kEnterKey);
  ComputeForecast();
  EXPECT_NE(warning.find("No forecast for Dec 1989:"), std::string::npos) << warning;
  EXPECT_NE(warning.find("but only 27 months were found."), std::string::npos) << warning;
  EXPECT_FALSE(AnyPreview());
}

}  // namespace
}  // namespace drav::test
