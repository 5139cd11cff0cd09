// The shared failure helpers of the frame: the guarded open of a keyed file,
// the file-error box and the three-line warning window.
//
// Open problems are fatal, with a message; record-level problems are
// reported and the user goes on.
#pragma once

#include <string_view>

#include "platform/keyed_file.h"

namespace drav {

// Exit codes of the stops made by OpenFileChecked. A file that cannot be
// opened ends the program with 1: a stop must not tell its caller success.
inline constexpr int kExitKeyFileNotRepaired = 46;
inline constexpr int kExitInvalidDeclaration = 47;
inline constexpr int kExitFileNotOpened = 1;

// Opens `file` read/write (others denied write); returns only when it is
// open. A file already open counts as opened. Damaged key files are rebuilt
// after a warning (exit 46 when that fails: the warning says whether another
// program holds the file or the file itself is damaged, which is then left
// as it was); a file whose stored layout differs from its declaration stops
// the program with exit 47 after a warning; a damaged file (error 36) stops
// it with exit 1 after a warning that names the file and the damaged record
// and asks for a copy; any other failure shows the file-error box and stops
// the program with exit 1. The first open of DRAVDATA in a run removes the
// leftover of an interrupted new month (frame/leftover_month.h); a later
// call finds the file open and changes nothing. The box or warning of a stop
// stands alone on a cleared screen; once the terminal is restored, what it
// said and the data folder (the current directory) stay on standard error.
void OpenFileChecked(platform::KeyedFile& file);

// When the last file operation failed, shows its cause (may be empty), the
// file and the error in the message box and returns true; else shows nothing
// and returns false.
bool ReportFileError(std::string_view cause);

// Shows a file error in the message box: "Cause: ", "File : ", "Error: "
// lines as ReportFileError builds them.
void ShowFileErrorBox(std::string_view cause, std::string_view file_name, int code,
                      std::string_view text);

// Shows the three WarningLines (frame/globals.h), each centred in 45
// characters, in WarningWindow, waits for Ok or an ending key, then blanks
// the three lines. Only a key pressed after the warning appeared answers
// it; keys the program pushed are kept for the window after it.
void ShowWarning();

// The warning of a failed save: "Error attempting to ADD Record" (or CHANGE)
// / "The file: <file_name> could not be updated" / "Code:" with the code and
// its text.
enum class SaveOperation { kAdd, kChange };
void ShowSaveFailure(SaveOperation operation, std::string_view file_name, int code);

}  // namespace drav
