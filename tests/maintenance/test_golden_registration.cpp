// Golden screens of the registration order form: blank, filled in (with
// Country, Postal Code and the card fields disabled), and its comments.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/globals.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/registration_form.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/golden_screen.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

// Plays a scripted session against the order form: keys, clicks and frame comparisons are queued
// on a virtual screen first, and run in that order once RegistrationForm asks for input. The order
// lives in globals, so it is cleared before and after the test, and a fixed clock keeps any time
// on the frame the same in every run.
class GoldenRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ClearRegistrationOrder();
    screen_.set_time({2026, 7, 15, 10, 30, 0, 0});
  }
  void TearDown() override { ClearRegistrationOrder(); }
  std::function<void()> Matches(std::string name) {
    // The name is captured by value because the comparison runs later, inside the form, when the
    // parameter of Matches is gone.
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }

  platform::VirtualScreen screen_;
  // Declared after screen_, which it is built from, so it is also destroyed first.
  platform::ScreenSession session_{screen_};
};

TEST_F(GoldenRegistration, BlankFormFilledFormAndComments) {
  screen_.then(Matches("registration_form"));
  // The second Enter passes the next field without typing, so it stays blank in the filled golden
  // screen.
  screen_.type("Jane Investor").key(kEnterKey).key(kEnterKey);
  screen_.type("1 Main Street").key(kEnterKey).type("Apt 2").key(kEnterKey);
  screen_.type("Springfield").key(kEnterKey).type("Illinois").key(kEnterKey);
  screen_.type("627010001").key(kEnterKey).type("2175550123").key(kEnterKey);
  screen_.type("A friend").key(kEnterKey);
  screen_.click(14, 26).click(14, 72).click(16, 26);  // 3 1/2, Lo, Check
  screen_.then(Matches("registration_form_filled"));
  screen_.key(alt_key('A')).type("Please send the manual first.").key(kEnterKey);
  screen_.type("Thank you.").then(Matches("registration_comments"));
  screen_.key(alt_key('O')).key(kEscKey);
  RegistrationForm();
  // A form that returned early would leave comparisons unplayed, and they could not fail by
  // themselves; this check catches that.
  EXPECT_TRUE(screen_.script_done());
}

}  // namespace
}  // namespace drav
