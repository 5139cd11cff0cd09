// Golden screens of the baseline adjustment (the dialog with no series and
// with the S&P 500 chosen, the CPI view, the refusal window, a conversion
// under way) and of the export window before and during an export.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "maintenance/ascii_export.h"
#include "maintenance/baseline_dialog.h"
#include "maintenance/change_base_index.h"
#include "maintenance/maintenance_globals.h"
#include "monthly_fixture.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "platform/window.h"
#include "support/frame_catcher.h"
#include "support/golden_screen.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

class GoldenBaselineExport : public test::MonthlyFile {
 protected:
  void SetUp() override {
    test::MonthlyFile::SetUp();
    InitMaintenanceGlobals();
    AddMonths(1, 12);
  }
  void TearDown() override {
    InitMaintenanceGlobals();
    test::MonthlyFile::TearDown();
  }
  // Runs `run` on the keys that `script` gives and compares the first frame
  // whose bar shows `cells` of `glyph` with the golden screen.
  void CatchBar(const std::string& glyph, int cells,
                const std::function<void(platform::VirtualScreen&)>& script,
                const std::function<void()>& run, const std::string& golden) {
    platform::VirtualScreen screen;
    drav_test::FrameCatcher catcher(screen, platform::repeat_text(glyph, cells) + ".");
    platform::ScreenSession session(catcher, screen, screen);
    script(screen);
    run();
    EXPECT_TRUE(screen.script_done());
    ASSERT_TRUE(catcher.caught());
    EXPECT_TRUE(MatchesGoldenScreen(*catcher.caught(), golden));
  }
  std::function<void()> Matches(platform::VirtualScreen& screen, std::string name) {
    return [&screen, name] { EXPECT_TRUE(MatchesGoldenScreen(screen.frame(), name)); };
  }
};

TEST_F(GoldenBaselineExport, DialogWithNoSeriesAndWithTheSp500) {
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  screen.then(Matches(screen, "baseline_dialog"));
  screen.key(platform::kRightKey).then(Matches(screen, "baseline_dialog_sp500"));
  screen.key(kEscKey);
  BaselineDialog();
  EXPECT_TRUE(screen.script_done());
}

TEST_F(GoldenBaselineExport, CpiViewAndTheRefusalWindow) {
  platform::VirtualScreen screen;
  platform::ScreenSession session(screen);
  BaselineChoice.assign_cut("C");
  screen.then(Matches(screen, "change_base_index_cpi"));
  screen.type("100").key(kEnterKey).type("100").key(alt_key('C'));
  screen.then(Matches(screen, "baseline_refusal")).key('x');
  ChangeBaseIndex();
  EXPECT_TRUE(screen.script_done());
}

TEST_F(GoldenBaselineExport, ConversionUnderWay) {
  BaselineChoice.assign_cut("S");
  const auto values_then_change = [](platform::VirtualScreen& screen) {
    screen.type("100").key(kEnterKey).type("200").key(alt_key('C')).pause().key(kEnterKey);
  };
  // 6 of 12 months converted: 25 cells.
  CatchBar("▓", 25, values_then_change, ChangeBaseIndex, "change_base_index_converting");
}

TEST_F(GoldenBaselineExport, ExportWindowBeforeAndDuringTheExport) {
  {
    platform::VirtualScreen screen;
    platform::ScreenSession session(screen);
    screen.then(Matches(screen, "ascii_export")).key(kEscKey);
    MakeAsciiFile();
  }
  const auto ok = [](platform::VirtualScreen& screen) { screen.key(alt_key('O')); };
  CatchBar("█", 25, ok, MakeAsciiFile, "ascii_export_progress");
}

}  // namespace
}  // namespace drav
