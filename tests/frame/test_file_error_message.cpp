/*
 * Pins the text built from a cause, a file name, an error code and its wording, and the form it
 * takes on standard error when the program stops. FileErrorMessageLines splits the built message
 * into lines, which StopMessage trims, indents and follows with the data folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/file_error_message.h"

namespace {

TEST(FileErrorMessage, LinesByWhatIsKnown) {
  // A cause or file name that is empty or all blanks drops its whole line, label included, while
  // the error line is present in each case.
  struct Case {
    const char* cause;
    const char* file;
    int code;
    const char* text;
    const char* message;
  } cases[] = {
      {"SETUPS File could not be opened", "SETUPS", 2, "File Not Found",
       "Cause: SETUPS File could not be opened\n\rFile : SETUPS\n\rError: 2 - File Not Found\n\r"},
      {"", "SAYINGS.DAT", 37, "File Not Open",
       "File : SAYINGS.DAT\n\rError: 37 - File Not Open\n\r"},
      {"Record could not be ADDed", "   ", 40, "Creates Duplicate Key",
       "Cause: Record could not be ADDed\n\rError: 40 - Creates Duplicate Key\n\r"},
      {"", "", 5, "Access Denied", "Error: 5 - Access Denied\n\r"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drav::BuildFileErrorMessage(c.cause, c.file, c.code, c.text), c.message);
  }
}

TEST(FileErrorMessage, CutTo180Characters) {
  const std::string cause(170, 'c');
  const std::string message =
      drav::BuildFileErrorMessage(cause, "DRAVDATA", 36, "Invalid Data File");
  ASSERT_EQ(message.size(), 180u);
  // The label takes 7 characters, the cause 170 and the line end 2, which makes 179, so one
  // character of the file line still fits.
  EXPECT_EQ(message, "Cause: " + cause + "\n\rF");
}

TEST(FileErrorMessage, StopMessageForStandardError) {
  EXPECT_EQ(
      drav::StopMessage(drav::FileErrorMessageLines(drav::BuildFileErrorMessage(
                            "SETUPS File could not be opened", "SETUPS.DAT", 2, "File Not Found")),
                        "/home/u/data"),
      "drav: Cause: SETUPS File could not be opened\n  File : SETUPS.DAT\n  Error: 2 - File "
      "Not Found\n  Data folder: /home/u/data\n");
  // Warning lines come centred and padded; a blank one is left out.
  EXPECT_EQ(drav::StopMessage({"   DRAVDATA Key file is invalid   ", "     "}, "/d"),
            "drav: DRAVDATA Key file is invalid\n  Data folder: /d\n");
  // With no lines at all, the program's name goes before the data folder instead.
  EXPECT_EQ(drav::StopMessage({}, "/d"), "drav: Data folder: /d\n");
}

}  // namespace
