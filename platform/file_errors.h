// Error state of the file drivers (keyed files and text files).
//
// Every file operation leaves an error code (0 = success) and its text, read
// right after the operation; NAME, EOF, RECORDS_FILE and POINTER_FILE leave
// the previous state in place. The state is one per process (the program has
// one thread of control).
//
// Codes that reach the program:
//    0 (blank text)                  38 "Invalid Key File"
//    2 "File Not Found"              40 "Creates Duplicate Key"
//    5 "Access Denied"               46 "Key File Must Be Rebuilt"
//    8 "Insufficient Memory"         47 "Invalid Record Declaration"
//   33 "Record Not Available"        52 "File Already Open"
//   35 "Record Not Found"            54 "No Create Attribute"
//   36 "Invalid Data File"           63 "Exclusive Access Required"
//   37 "File Not Open"               80 "Unsupported File Driver Function"
// and 300 + d for an operating-system error d in DOS numbering (see
// dos_error_from_errno), whose text is the DOS text of d.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

namespace file_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInsufficientMemory = 8;
inline constexpr int kRecordNotAvailable = 33;
inline constexpr int kRecordNotFound = 35;
inline constexpr int kInvalidDataFile = 36;
inline constexpr int kFileNotOpen = 37;
inline constexpr int kInvalidKeyFile = 38;
inline constexpr int kDuplicateKey = 40;
inline constexpr int kKeyFileMustBeRebuilt = 46;
inline constexpr int kInvalidRecordDeclaration = 47;
inline constexpr int kFileAlreadyOpen = 52;
inline constexpr int kNoCreateAttribute = 54;
inline constexpr int kExclusiveAccessRequired = 63;
inline constexpr int kUnsupportedFunction = 80;
inline constexpr int kOsErrorBase = 300;
// 300 + DOS 80: what an exclusive create gives for a name that is taken.
inline constexpr int kFileAlreadyExists = kOsErrorBase + 80;
}  // namespace file_error

// Code of the last file operation (0 = success).
int error_code();

// Text of the last file operation; empty exactly when error_code() is 0.
const std::string& error_text();

// Name of the file of the last failed operation (the DOS file name, e.g.
// "CUSTOMER.DAT"); empty after a successful operation.
const std::string& error_file();

// The text of a code; empty for 0 and for codes without a text.
std::string error_text_for(int code);

// DOS error number for an errno value (ENOENT 2, ENOTDIR 3, EMFILE 4,
// EACCES 5, ENOMEM 8, EROFS 19, EIO 29, EAGAIN 33, ENOSPC 39, EEXIST 80;
// anything else 31 "General Failure").
int dos_error_from_errno(int errno_value);

// Called by the drivers: records the outcome of one operation on `file_name`.
void set_file_error(int code, std::string_view file_name);

// Called by the drivers for a damaged record: `code` on `file_name`, with
// the record number after the code's text ("Invalid Data File (record 498)").
void set_record_file_error(int code, std::string_view file_name, std::int64_t record_number);

// Called by the drivers for an operating-system failure: ENOENT gives 2, any
// other errno 300 + dos_error_from_errno(errno_value).
void set_os_file_error(int errno_value, std::string_view file_name);

}  // namespace platform
