// Text files: one record per line.
//
// A TextFile joins a record declaration (its record_size is the line
// length) to its record buffer and offers the text-file driver's operations
// with the same call form and error state as KeyedFile (file_errors.h):
//   CREATE  create()    makes the file empty, replacing an existing one
//                       (needs the CREATE attribute, else 54); stays closed;
//                       a new file is readable by its owner only
//           create_new() the same, but only when no file of the name exists:
//                       an existing one is left as it is and gives 380
//                       (kFileAlreadyExists, "File Already Exists")
//   OPEN    open(mode)  an existing file (2 when missing, 52 when open)
//   ADD     add()       appends the buffer without its trailing blanks,
//                       followed by CR LF
//   SET     set_file()  the next NEXT reads the first line
//   NEXT    next()      reads the next line into the buffer: tabs expanded
//                       to the next multiple of 8 columns, CR LF or LF ends
//                       a line, blank padded, cut at the record size; 33 at
//                       the end of the file
//   BYTES   bytes()     the file's size in bytes
//   CLOSE   close()     REMOVE  remove()  deletes the closed file
//   RENAME  rename(name) moves the closed file to `name`, replacing a file of
//                       that name in one step: its data are flushed to disk
//                       first, so a crash leaves either the old file or the
//                       whole new one; the file's name becomes `name`; 5
//                       while the file is open
//   NAME    name()      the label while closed, the file name while open
// Key operations, PREVIOUS, DELETE and RECORDS give 80. There is no
// locking: text files belong to the one procedure that opens them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/file_errors.h"
#include "platform/keyed_file.h"
#include "platform/record_declaration.h"

namespace platform {

class TextFile {
 public:
  // `buffer` holds declaration.record_size bytes and outlives the TextFile.
  // The file name starts as the declaration's and can be changed while the
  // file is closed (one declaration can serve files of many names).
  TextFile(const RecordDeclaration& declaration, std::span<std::byte> buffer);
  template <class Record>
  TextFile(const RecordDeclaration& declaration, Record& record)
      : TextFile(declaration, std::as_writable_bytes(std::span<Record, 1>(&record, 1))) {
    static_assert(std::is_trivially_copyable_v<Record>);
  }
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  void set_file_name(std::string file_name);
  const std::string& file_name() const { return file_name_; }
  std::span<std::byte> buffer() const { return buffer_; }
  bool is_open() const { return fd_ >= 0; }

  [[nodiscard]] int create();
  [[nodiscard]] int create_new();
  [[nodiscard]] int open(int mode = kModeDenyWrite);
  [[nodiscard]] int add();
  [[nodiscard]] int set_file();
  [[nodiscard]] int next();
  std::int64_t bytes();
  [[nodiscard]] int close();
  [[nodiscard]] int remove();
  [[nodiscard]] int rename(std::string new_name);
  std::string name() const;

  // Not offered by text files: each gives 80.
  [[nodiscard]] int previous();
  [[nodiscard]] int delete_record();
  std::int32_t records_file();
  [[nodiscard]] int get_key(KeyIndex key);
  [[nodiscard]] int set_key(KeyIndex key);
  [[nodiscard]] int set_key_at(KeyIndex key);

  void clear(ClearTo to = ClearTo::kLow);

 private:
  int succeed();
  int fail(int code);
  int fail_os(int errno_value);
  // CREATE with the extra open flags (O_TRUNC or O_EXCL).
  [[nodiscard]] int create_with(int flags);
  // Next byte of the file from the read position, or -1 at the end.
  int read_byte();

  const RecordDeclaration& declaration_;
  std::span<std::byte> buffer_;
  std::string file_name_;
  int fd_ = -1;
  std::int64_t read_offset_ = 0;  // file offset of chunk_[0]
  std::string chunk_;
  std::size_t chunk_pos_ = 0;
  bool read_error_ = false;
};

}  // namespace platform
