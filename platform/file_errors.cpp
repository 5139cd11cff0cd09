/*
 * Keeps the outcome of the last file operation as a code, a text and a file name, and translates
 * errno values into DOS-style codes and messages. The other two setters go through set_file_error,
 * which replaces all three values together, so a later operation overwrites an earlier error. An
 * errno is mapped to a DOS number, offset by kOsErrorBase, and gets its text from dos_error_text.
 */
#include "platform/file_errors.h"

#include <cerrno>

namespace platform {
namespace {

struct ErrorState {
  int code = 0;
  std::string text;
  std::string file;
};

// A function-local static is built on first use, so code that runs during static initialization
// also finds it constructed.
ErrorState& state() {
  static ErrorState s;
  return s;
}

const char* dos_error_text(int dos) {
  switch (dos) {
    case 1: return "Invalid Function";
    case 2: return "File Not Found";
    case 3: return "Path Not Found";
    case 4: return "Too Many Open Files";
    case 5: return "Access Denied";
    case 6: return "Invalid Handle";
    case 8: return "Insufficient Memory";
    case 19: return "Write Protected Disk";
    case 29: return "Write Fault";
    case 30: return "Read Fault";
    case 31: return "General Failure";
    case 32: return "Sharing Violation";
    case 33: return "Lock Violation";
    case 39: return "Insufficient Disk Space";
    case 80: return "File Already Exists";
    default: return "";
  }
}

}  // namespace

int error_code() { return state().code; }
// The reference follows the live state, so its text changes with the next recorded operation; copy
// it to keep it.
const std::string& error_text() { return state().text; }
const std::string& error_file() { return state().file; }

std::string error_text_for(int code) {
  using namespace file_error;
  switch (code) {
    case kNone: return "";
    case kFileNotFound: return "File Not Found";
    case kAccessDenied: return "Access Denied";
    case kInsufficientMemory: return "Insufficient Memory";
    case kRecordNotAvailable: return "Record Not Available";
    case kRecordNotFound: return "Record Not Found";
    case kInvalidDataFile: return "Invalid Data File";
    case kFileNotOpen: return "File Not Open";
    case kInvalidKeyFile: return "Invalid Key File";
    case kDuplicateKey: return "Creates Duplicate Key";
    case kKeyFileMustBeRebuilt: return "Key File Must Be Rebuilt";
    case kInvalidRecordDeclaration: return "Invalid Record Declaration";
    case kFileAlreadyOpen: return "File Already Open";
    case kNoCreateAttribute: return "No Create Attribute";
    case kExclusiveAccessRequired: return "Exclusive Access Required";
    case kUnsupportedFunction: return "Unsupported File Driver Function";
    default: break;
  }
  // Codes above the base carry a DOS number: 305 gives 5, "Access Denied". The offset also keeps
  // 80, an unsupported function, apart from 380, an existing file.
  if (code > kOsErrorBase) return dos_error_text(code - kOsErrorBase);
  return "";
}

int dos_error_from_errno(int errno_value) {
  switch (errno_value) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case EBADF: return 6;
    case ENOMEM: return 8;
    case EROFS: return 19;
    case EIO: return 29;
    case EAGAIN: return 33;
    case ENOSPC:
    case EDQUOT: return 39;
    case EEXIST: return 80;
    default: return 31;
  }
}

void set_file_error(int code, std::string_view file_name) {
  ErrorState& s = state();
  s.code = code;
  s.text = error_text_for(code);
  // A code without a text, such as 399, becomes "Error 399", so a failure does not leave the text
  // empty.
  if (code != 0 && s.text.empty()) s.text = "Error " + std::to_string(code);
  s.file = code == 0 ? std::string() : std::string(file_name);
}

void set_record_file_error(int code, std::string_view file_name, std::int64_t record_number) {
  // This runs first because it replaces the text that the record number is appended to.
  set_file_error(code, file_name);
  state().text += " (record " + std::to_string(record_number) + ")";
}

void set_os_file_error(int errno_value, std::string_view file_name) {
  // Through the general path ENOENT would become 302 instead of 2.
  if (errno_value == ENOENT) {
    set_file_error(file_error::kFileNotFound, file_name);
  } else {
    set_file_error(file_error::kOsErrorBase + dos_error_from_errno(errno_value), file_name);
  }
}

}  // namespace platform
