// "Registration" from the main menu: the order form keeps what was typed for
// the run, writes none of it to the data files, and a new start blanks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_menu.h"
#include "app/start_up.h"
#include "main_menu_fixture.h"
#include "maintenance/maintenance_globals.h"
#include "platform/keys.h"
#include "support/file_text.h"

namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;

using RegistrationMenuTest = drav_test::MainMenuFixture;

TEST_F(RegistrationMenuTest, TheOrderIsKeptForTheRunOnlyAndNeverStored) {
  const std::string card = "4111222233334444";
  MakeSetups(drav_test::Settings{"N", "FILE"});
  MakeSayings({{1, "Saying"}});
  screen.key(alt_key('R')).type("Jane Investor").key(kEnterKey);
  screen.click(16, 36).key(platform::kTabKey).type(card).key(kEnterKey).key(kEscKey);
  screen.key(alt_key('R')).then([&] {
    EXPECT_TRUE(Showing("Name     : Jane Investor"));
    EXPECT_TRUE(Showing("Account#: " + card));
  });
  screen.key(kEscKey);
  Quit();
  drav::MainMenu();
  EXPECT_TRUE(screen.script_done());

  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(drav_test::ReadAll(entry.path().string()).find(card), std::string::npos);
  }
  drav::InitModuleDrav();
  EXPECT_TRUE(drav::RegistrationOrder.name.empty());
  EXPECT_TRUE(drav::RegistrationOrder.account_number.empty());
  EXPECT_EQ(drav::RegistrationOrder.date, 0);
  EXPECT_EQ(drav::RegistrationOrder.amount.scaled(), 0);
}

}  // namespace
