#include "frame/file_guard.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "frame/file_error_message.h"
#include "frame/globals.h"
#include "frame/leftover_month.h"
#include "frame/records.h"
#include "platform/message_box.h"
#include "platform/screen.h"

namespace drav {

namespace fe = platform::file_error;
using platform::error_code;
using platform::error_text;

namespace {

// The last line of some stop warnings, which means nothing on standard error.
constexpr std::string_view kReturnToDos = "Press OK to return to DOS";

// The box or warning of a stop is shown on a cleared screen, so nothing of
// the windows beneath shows beside it.
void ClearForStop() {
  platform::clear_screen(platform::kAttrNormal);
  platform::present_screen();
}

// Ends the program; `lines` (what the box or warning said) stay on standard
// error with the data folder once the screen is gone.
[[noreturn]] void Stop(int exit_code, const std::vector<std::string>& lines) {
  std::error_code ec;
  const std::string folder = std::filesystem::current_path(ec).string();
  platform::halt_program(exit_code, StopMessage(lines, ec ? "(unknown)" : folder));
}

// Shows the three lines, then ends the program with `exit_code`.
[[noreturn]] void StopWithWarning(const std::array<std::string, 3>& lines, int exit_code) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (line != kReturnToDos) kept.push_back(line);
  ClearForStop();
  WarningLines.Set(lines[0], lines[1], lines[2]);
  ShowWarning();
  Stop(exit_code, kept);
}

// Shows the last file error in the file-error box with `cause`, then ends
// the program with exit 1.
[[noreturn]] void StopWithFileErrorBox(std::string_view cause) {
  const std::string message =
      BuildFileErrorMessage(cause, platform::error_file(), error_code(), error_text());
  ClearForStop();
  platform::message_box(message);
  std::vector<std::string> lines = FileErrorMessageLines(message);
  if (!lines.empty() && lines.front().starts_with("Cause: ")) lines.front().erase(0, 7);
  Stop(kExitFileNotOpened, lines);
}

// The key rebuild failed with `code`: another program holds the file, the
// file itself is damaged, or the rebuild could not be written.
[[noreturn]] void StopAfterFailedRebuild(platform::KeyedFile& file, int code) {
  const std::string& file_name = file.declaration().file_name;
  if (code == fe::kExclusiveAccessRequired || code == fe::kOsErrorBase + 33) {
    StopWithWarning({file.name() + " The file cannot be repaired",
                     "while other stations are using it", std::string(kReturnToDos)},
                    kExitKeyFileNotRepaired);
  }
  if (code == fe::kInvalidDataFile) {
    StopWithWarning(DamagedFileLines(file_name, true, code, error_text()), kExitKeyFileNotRepaired);
  }
  StopWithWarning(RebuildFailedLines(file_name, code, error_text()), kExitKeyFileNotRepaired);
}

// The file has just been opened for the run (it then stays open): DRAVDATA
// loses the leftover of a new month that a killed run left behind, before
// any procedure reads it. A failure there is a failed open.
void FinishFirstOpen(platform::KeyedFile& file) {
  if (&file != &DravData || RemoveLeftoverAtFirstOpen(DravData, Dra) == 0) return;
  if (error_code() != fe::kNone) StopWithFileErrorBox(file.name() + " File could not be opened");
}

}  // namespace

void OpenFileChecked(platform::KeyedFile& file) {
  const int code = file.open(platform::kModeDenyWrite);
  if (code == fe::kFileAlreadyOpen) return;
  if (code == fe::kNone) {
    FinishFirstOpen(file);
    return;
  }
  if (code == fe::kInvalidRecordDeclaration) {
    StopWithWarning(
        {"Error accessing: " + file.name(), "Code: " + std::to_string(code) + " " + error_text(),
         std::string(kReturnToDos)},
        kExitInvalidDeclaration);
  }
  if (code == fe::kKeyFileMustBeRebuilt) {
    WarningLines.Set(file.name() + " Key file is invalid", "", "Press OK to rebuild keyfile");
    ShowWarning();
    // The damaged file stays closed (46 again); build() then opens it itself,
    // and gives 63 when another holds it.
    static_cast<void>(file.open(platform::kModeExclusive));
    if (const int built = file.build(); built != fe::kNone) StopAfterFailedRebuild(file, built);
    // Closed already unless the exclusive open succeeded; the reopen is tested below.
    static_cast<void>(file.close());
    static_cast<void>(file.open(platform::kModeDenyWrite));
  }
  if (error_code() == fe::kInvalidDataFile) {
    StopWithWarning(
        DamagedFileLines(file.declaration().file_name, false, error_code(), error_text()),
        kExitFileNotOpened);
  }
  if (error_code() != fe::kNone) StopWithFileErrorBox(file.name() + " File could not be opened");
  FinishFirstOpen(file);
}

void ShowFileErrorBox(std::string_view cause, std::string_view file_name, int code,
                      std::string_view text) {
  platform::message_box(BuildFileErrorMessage(cause, file_name, code, text));
}

void ShowSaveFailure(SaveOperation operation, std::string_view file_name, int code) {
  WarningLines.Set(operation == SaveOperation::kAdd ? "Error attempting to ADD Record"
                                                    : "Error attempting to CHANGE Record",
                   "The file: " + std::string(file_name) + " could not be updated",
                   "Code:" + std::to_string(code) + ": " + platform::error_text_for(code));
  ShowWarning();
}

bool ReportFileError(std::string_view cause) {
  if (error_code() == platform::file_error::kNone) return false;
  ShowFileErrorBox(cause, platform::error_file(), error_code(), error_text());
  return true;
}

}  // namespace drav
