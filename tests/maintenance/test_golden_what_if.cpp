// Golden screens of the what-if screens: the list empty and with months,
// and the form for a new month.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "maintenance/what_if_list.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/frame_catcher.h"
#include "support/golden_screen.h"
#include "what_if_fixture.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

class GoldenWhatIf : public test::WhatIfFiles {
 protected:
  void SetUp() override {
    test::WhatIfFiles::SetUp();
    screen_.set_time({2026, 7, 15, 10, 30, 0, 0});
    AddMonths(1, 312);  // newest real month December 1990
  }
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }

  platform::VirtualScreen screen_;
  // The empty list is shown only until the form for month 1 covers it.
  drav_test::FrameCatcher empty_list_{screen_, "you wish."};
  platform::ScreenSession session_{empty_list_, screen_, screen_};
};

TEST_F(GoldenWhatIf, EmptyListAndTheFormForMonthOne) {
  screen_.then(Matches("what_if_form")).key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
  ASSERT_TRUE(empty_list_.caught());
  EXPECT_TRUE(MatchesGoldenScreen(*empty_list_.caught(), "what_if_list_empty"));
}

TEST_F(GoldenWhatIf, ListOfThreeMonths) {
  screen_.type("425.5").key(platform::kTabKey).type("7.5").key(alt_key('O'));
  screen_.key(alt_key('A')).key(alt_key('O'));
  screen_.key(alt_key('A'));
  for (int field = 1; field <= 6; ++field) screen_.key(platform::kTabKey);
  screen_.type("1234.5").key(alt_key('O'));  // gold
  screen_.then(Matches("what_if_list")).key(kEscKey);
  BrowseWhatIfData();
  EXPECT_TRUE(screen_.script_done());
}

}  // namespace
}  // namespace drav
