// Golden screens of the forecasts: the historical month picker, the message
// window of the forecast and the report viewer on the first page of the
// current forecast (the trading history's message window: tests/app).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forecast/forecast_procedure.h"
#include "forecast/historical_picker.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "support/frame_catcher.h"
#include "support/golden_screen.h"
#include "test_model_fixture.h"

namespace drav::test {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;

class GoldenForecast : public ScreenModelFiles {
 protected:
  void SetUp() override {
    ScreenModelFiles::SetUp();
    screen_.set_time({2026, 7, 15, 10, 30, 0, 0});
  }
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }
};

TEST_F(GoldenForecast, HistoricalPickerListsTheMonthsFromAprilNineteenSeventy) {
  AddMonths(1, 70);
  screen_.then(Matches("historical_picker")).key(platform::kEscKey);
  BrowseHistoricalMonths();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenForecast, CurrentForecastComputesThenShowsItsReport) {
  for (int32_t n = 274; n <= 336; ++n) AddMonth(n, MonthFigures{});
  drav_test::FrameCatcher computing(screen_, "Computing Forecast");
  platform::ScreenSession session(computing, screen_, screen_);
  screen_.then(Matches("forecast_report_viewer")).key(alt_key('D'));
  RunCurrentForecast();
  EXPECT_TRUE(screen_.script_done());
  ASSERT_TRUE(computing.caught());
  EXPECT_TRUE(MatchesGoldenScreen(*computing.caught(), "computing_forecast"));
}

}  // namespace
}  // namespace drav::test
