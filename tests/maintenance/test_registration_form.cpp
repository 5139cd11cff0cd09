// The registration order form on the virtual screen: its rules, the values
// kept for the run, and printing to the FILE destination.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/registration_form.h"
#include "platform/calendar.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/file_text.h"
#include "support/print_device_setup.h"
#include "support/report_file_notice.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::kEnterKey;
using platform::kEscKey;
using platform::kTabKey;

// Screen positions of the order window's fields (the window fills the screen).
struct At {
  int row, column;
};
constexpr At kName{5, 14}, kZipCode{9, 61}, kPhone{10, 14}, kCountry{12, 14}, kAmount{19, 20},
    kCheck{16, 26}, kVisa{16, 36}, kHi{14, 63}, kThreeAndAHalf{14, 26}, kPrint{23, 34};

class RegistrationFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ClearRegistrationOrder();
    PrintDestination.assign_cut("FILE");
    screen_.set_time({2027, 3, 14, 9, 30, 0, 0});
  }
  void TearDown() override {
    ClearRegistrationOrder();
    PrintDestination.clear();
  }

  platform::VirtualScreen& Click(At at) { return screen_.click(at.row, at.column); }
  // Clicks an entry field, types `text` over it and completes it with Enter.
  platform::VirtualScreen& Enter(At at, const std::string& text) {
    return Click(at).type(text).key(kEnterKey);
  }
  // Runs the form on the script so far, then checks the script was used up.
  void RunForm() {
    RegistrationForm();
    EXPECT_TRUE(screen_.script_done());
  }
  static std::string Printed() { return drav_test::ReadAll("DATAFILE.TXT"); }
  static bool Exists(const std::string& path) { return std::ifstream(path).good(); }

  drav_test::TempFolder folder_{true};
  platform::VirtualScreen screen_;
  platform::ScreenSession session_{screen_};
};

TEST_F(RegistrationFormTest, CompletingTheNameSetsTodayAndTheFeeEveryTime) {
  Enter(kName, "Jane Investor");
  screen_.then([&] {
    EXPECT_EQ(RegistrationOrder.date, *platform::date_number(2027, 3, 14));
    EXPECT_EQ(RegistrationOrder.amount.scaled(), 4995);
    EXPECT_EQ(screen_.text_at(5, 61, 68), "03/14/27");
    EXPECT_EQ(screen_.text_at(19, 20, 25), " 49.95");
  });
  Enter(kAmount, "99").then([&] {
    EXPECT_EQ(RegistrationOrder.amount.scaled(), 9900);
    screen_.set_time({2027, 3, 15, 8, 0, 0, 0});
  });
  // Only passing through the name, without typing, counts as completing it.
  Click(kName).key(kEnterKey).then([&] {
    EXPECT_EQ(RegistrationOrder.name, "Jane Investor");
    EXPECT_EQ(RegistrationOrder.date, *platform::date_number(2027, 3, 15));
    EXPECT_EQ(RegistrationOrder.amount.scaled(), 4995);
  });
  screen_.key(kEscKey);
  RunForm();
}

// Completing the phone decides on Country and Postal Code: the typing after
// it lands in Country when they are enabled, else in the source field.
TEST_F(RegistrationFormTest, PhoneCompletionEnablesCountryOnlyWithoutAUsZipCode) {
  struct Case {
    const char* zip_digits;
    bool country_enabled;
  };
  const Case cases[] = {
      {"", true}, {"00000", true}, {"000000000", true}, {"12345", false}, {"123456789", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zip_digits);
    ClearRegistrationOrder();
    Click(kZipCode).key(platform::kDelKey).type(c.zip_digits).key(kEnterKey);
    screen_.type("5551234567").key(kEnterKey).type("Elsewhere").key(kEnterKey).key(kEscKey);
    RunForm();
    EXPECT_EQ(RegistrationOrder.country == "Elsewhere", c.country_enabled);
    EXPECT_EQ(RegistrationOrder.source == "Elsewhere", !c.country_enabled);
  }
}

// A click on a disabled field is refused: what is typed then goes into the
// field that has the focus.
TEST_F(RegistrationFormTest, OnlyThePhoneCompletionDecidesOnCountry) {
  // From the zip code straight to Country: still enabled.
  Click(kZipCode).type("12345");
  Enter(kCountry, "Ohio").then([&] { EXPECT_EQ(RegistrationOrder.country, "Ohio"); });
  Click(kPhone).key(kEnterKey);  // disabled: the focus goes on to the source
  Enter(kCountry, "Texas");
  // Clearing the zip code and completing the phone again enables them.
  Click(kZipCode).key(platform::kDelKey).key(kEnterKey).key(kEnterKey);
  Enter(kCountry, "Canada").key(kEscKey);
  RunForm();
  EXPECT_EQ(RegistrationOrder.source, "Texas");
  EXPECT_EQ(RegistrationOrder.country, "Canada");
}

TEST_F(RegistrationFormTest, CheckDisablesTheCardFieldsAndAnotherPaymentEnablesThem) {
  // After the payment, Tab goes to the card number, or past it to the amount.
  Click(kCheck).key(kTabKey).type("123").key(kEnterKey);
  Click(kVisa).key(kTabKey).type("4111").key(kEnterKey).key(kEscKey);
  RunForm();
  EXPECT_EQ(RegistrationOrder.payment, "Visa");
  EXPECT_EQ(RegistrationOrder.amount.scaled(), 12300);
  EXPECT_EQ(RegistrationOrder.account_number, "4111");
}

TEST_F(RegistrationFormTest, ValuesAndCommentsAreKeptWhenTheFormIsOpenedAgain) {
  Enter(kName, "Jane Investor");
  Click(kThreeAndAHalf);
  Click(kHi);
  screen_.key(alt_key('A')).type("Please send the manual.").key(kEnterKey);
  screen_.type("Thank you").key(alt_key('O'));
  screen_.key(alt_key('C'));
  RunForm();
  EXPECT_EQ(RegistrationOrder.density.raw(), "Hi");  // the option "Hi " cut to two
  EXPECT_EQ(RegistrationOrder.disk_size, "3 1/2");

  screen_.then([&] {
    EXPECT_EQ(screen_.text_at(5, 14, 26), "Jane Investor");
    EXPECT_EQ(screen_.text_at(14, 62, 64), "•Hi");
    EXPECT_EQ(screen_.text_at(19, 20, 25), " 49.95");
  });
  screen_.key(alt_key('A')).then([&] {
    EXPECT_EQ(screen_.text_at(1, 19, 41), "Please send the manual.");
    EXPECT_EQ(screen_.text_at(2, 19, 27), "Thank you");
  });
  screen_.key(alt_key('O')).key(kEscKey);
  RunForm();
}

TEST_F(RegistrationFormTest, EscWhileTypingClosesTheForm) {
  Click(kName).type("Jan").key(kEscKey);
  RunForm();
  EXPECT_TRUE(RegistrationOrder.name.empty());  // Esc drops the typing
}

TEST_F(RegistrationFormTest, AnInterruptLeavesTheFormAlsoFromTheComments) {
  for (const bool in_comments : {false, true}) {
    SCOPED_TRACE(in_comments);
    platform::VirtualScreen screen;  // the interrupt holds for the rest of its session
    platform::ScreenSession session(screen);
    if (in_comments) screen.key(alt_key('A'));
    screen.type("half a line").interrupt();
    RegistrationForm();
    EXPECT_TRUE(screen.script_done());
  }
}

TEST_F(RegistrationFormTest, PrintAddsTheFilledFormToTheFile) {
  {
    std::ofstream earlier("DATAFILE.TXT", std::ios::binary);
    earlier << "an earlier report\r\n";
  }
  Enter(kName, "Jane Investor").key(kEnterKey).type("1 Main Street").key(kEnterKey);
  Enter(kZipCode, "123456789").type("5551234567").key(kEnterKey);
  screen_.key(alt_key('A')).type("First comment").key(kEnterKey);
  for (int line = 2; line < 22; ++line) screen_.key(kEnterKey);
  screen_.type("Last comment").key(alt_key('O'));
  Click(kVisa).key(kTabKey).type("4111 1111 1111 1111").key(kEnterKey).type("0928");
  // Ctrl+Enter while typing the expiry date keeps it and prints; the form
  // stays open.
  screen_.key(platform::kCtrlEnterKey);
  drav_test::DismissReportFileNotice(screen_);
  screen_.then(
      [&] { EXPECT_NE(screen_.snapshot().find("TAMSEL REGISTRATION FORM"), std::string::npos); });
  screen_.key(kEscKey);
  RunForm();

  const std::string printed = Printed();
  ASSERT_EQ(printed.rfind("an earlier report\r\n", 0), 0u);  // appended after it
  const std::vector<std::string> lines =
      drav_test::TextLines(printed.substr(std::string("an earlier report\r\n").size()));
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[0], "DRAV Registration Form");
  EXPECT_EQ(lines[2], "MAIL TO :  TAMSEL");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[10], "  Name    : Jane Investor                      Date:  03/14/27");
  EXPECT_EQ(lines[12], "  Address : 1 Main Street");
  EXPECT_EQ(lines[18], "  State   :                         US Zip:12345-6789");
  EXPECT_EQ(lines[22], "  Phone   : (555) 123-4567");
  EXPECT_EQ(lines[28], "  Type of Payment : Visa   Account #: 4111 1111 1111 1111");
  EXPECT_EQ(lines[29], "                           Exp date:  09 / 28");
  EXPECT_EQ(lines[31], "  Amount of Payment :$ 49.95");
  EXPECT_EQ(lines[33], "  Comments: First comment");
  EXPECT_EQ(lines[54], "            Last comment");
  EXPECT_EQ(lines[55], "                      YOUR SUPPORT IS GREATLY APPRECIATED !");
  EXPECT_EQ(lines[56], "");
  EXPECT_EQ(lines[57], "\f");  // the page footer ends the page
}

TEST_F(RegistrationFormTest, APaymentByCheckPrintsNoCardNumber) {
  Click(kVisa).key(kTabKey).type("4111111111111111").key(kEnterKey).type("0928").key(kEnterKey);
  Click(kCheck).key(alt_key('P'));
  drav_test::DismissReportFileNotice(screen_);
  screen_.key(kEscKey);
  RunForm();
  const std::string printed = Printed();
  EXPECT_NE(printed.find("  Type of Payment : Check  Account #:\r\n"), std::string::npos);
  EXPECT_NE(printed.find("\r\n                           Exp date:\r\n"), std::string::npos);
  EXPECT_EQ(printed.find("4111"), std::string::npos);
  EXPECT_EQ(RegistrationOrder.account_number, "4111111111111111");  // kept on the form
}

TEST_F(RegistrationFormTest, PrintActsOnlyWhenPressed) {
  // Tab from the amount to Add Comments, then to Print: the focus on it
  // prints nothing.
  Click(kAmount).key(kTabKey).key(kTabKey).key(kEscKey);
  RunForm();
  EXPECT_FALSE(Exists("DATAFILE.TXT"));

  // Enter on it, and a click on it, print.
  Click(kAmount).key(kTabKey).key(kTabKey).key(kEnterKey);
  drav_test::DismissReportFileNotice(screen_);
  Click(kPrint);
  drav_test::DismissReportFileNotice(screen_);
  screen_.key(kEscKey);
  RunForm();
  EXPECT_EQ(drav_test::CountOf(Printed(), "DRAV Registration Form"), 2);
}

TEST_F(RegistrationFormTest, APrinterOffLineIsWarnedAboutInTheOrderFormsWords) {
  PrintDestination.assign_cut("LPT2");
  drav_test::PrintDeviceSetup setup;
  setup.point_port_at("LPT2", "/nonexistent-dir/lpt2");
  screen_.key(platform::kCtrlEnterKey).then([&] {
    const std::string shown = screen_.snapshot();
    EXPECT_NE(shown.find("The Printer is Off-Line!"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Please correct this situation"), std::string::npos);
  });
  screen_.key(kEnterKey).then([&] {  // the warning is gone, the form stays
    EXPECT_EQ(screen_.snapshot().find("Off-Line"), std::string::npos);
    EXPECT_NE(screen_.snapshot().find("TAMSEL REGISTRATION FORM"), std::string::npos);
  });
  screen_.key(kEscKey);
  RunForm();
  EXPECT_FALSE(Exists("/nonexistent-dir/lpt2"));
}

}  // namespace
}  // namespace drav
