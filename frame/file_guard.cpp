#include "frame/file_guard.h"

#include <string>

#include "frame/file_error_message.h"
#include "frame/globals.h"
#include "platform/message_box.h"
#include "platform/screen.h"

namespace drav {

using platform::error_code;
using platform::error_text;

void OpenFileChecked(platform::KeyedFile& file) {
  namespace fe = platform::file_error;
  const int code = file.open(platform::kModeDenyWrite);
  if (code == fe::kNone || code == fe::kFileAlreadyOpen) return;
  if (code == fe::kInvalidRecordDeclaration) {
    WarningLines.Set("Error accessing: " + file.name(),
                     "Code: " + std::to_string(code) + " " + error_text(),
                     "Press OK to return to DOS");
    ShowWarning();
    platform::halt_program(kExitInvalidDeclaration);
  }
  if (code == fe::kKeyFileMustBeRebuilt) {
    WarningLines.Set(file.name() + " Key file is invalid", "", "Press OK to rebuild keyfile");
    ShowWarning();
    // The damaged file stays closed (46 again); build() then opens it itself,
    // and gives 63 when another holds it.
    static_cast<void>(file.open(platform::kModeExclusive));
    if (file.build() != fe::kNone) {
      WarningLines.Set(file.name() + " The file cannot be repaired",
                       "while other stations are using it", "Press OK to return to DOS");
      ShowWarning();
      platform::halt_program(kExitKeyFileNotRepaired);
    }
    // Closed already unless the exclusive open succeeded; the reopen is tested below.
    static_cast<void>(file.close());
    static_cast<void>(file.open(platform::kModeDenyWrite));
  }
  if (ReportFileError(file.name() + " File could not be opened")) {
    platform::halt_program(kExitFileNotOpened);
  }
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
