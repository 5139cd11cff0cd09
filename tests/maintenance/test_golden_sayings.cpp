// Golden screens of the famous sayings list and of its form for a new and
// for a changed saying.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "maintenance/sayings_list.h"
#include "platform/keys.h"
#include "sayings_fixture.h"
#include "support/golden_screen.h"

namespace drav {
namespace {

using drav_test::MatchesGoldenScreen;
using platform::kEscKey;

class GoldenSayings : public test::SayingsFile {
 protected:
  std::function<void()> Matches(std::string name) {
    return [this, name] { EXPECT_TRUE(MatchesGoldenScreen(screen_.frame(), name)); };
  }
};

TEST_F(GoldenSayings, ListUnderItsHeading) {
  AddSayings(1, 20);  // more than the 16 rows under the heading
  screen_.then(Matches("sayings_list")).key(kEscKey);
  BrowseSayings();
  EXPECT_TRUE(screen_.script_done());
}

TEST_F(GoldenSayings, FormForANewAndForAChangedSaying) {
  AddSayings(1, 12);
  screen_.key(platform::kInsKey).then(Matches("saying_form_add")).key(kEscKey);
  screen_.keys({platform::kDownKey, platform::kDownKey, platform::kEnterKey});
  screen_.then(Matches("saying_form_change")).key(kEscKey).key(kEscKey);
  BrowseSayings();
  EXPECT_TRUE(screen_.script_done());
}

}  // namespace
}  // namespace drav
