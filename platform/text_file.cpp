/*
 * Reads and writes a text file through a caller-owned record buffer, one line per record. Every
 * operation ends in succeed(), fail() or fail_os(), which set the shared error state along with
 * the current file name. create() leaves the file closed, so open() must follow before add(),
 * next() or set_file() can work, while remove() and rename() need it closed again. Writing goes
 * straight to the descriptor in append mode; reading goes through chunk_ with its own offset, so
 * the two do not move each other's position.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

// Bytes asked for by one pread(), so next() can take a line byte by byte without a system call for
// each byte.
constexpr std::size_t kChunk = 64 * 1024;

// write() may take only part of the data or be interrupted by a signal, so the loop goes on from
// the first unwritten byte until all is out. On false, part of the data may already be in the
// file.
bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

}  // namespace

// Touches no file. The declaration is held by reference, so it must outlive the object; the buffer
// size is checked later, by open().
TextFile::TextFile(const RecordDeclaration& declaration, std::span<std::byte> buffer)
    : declaration_(declaration), buffer_(buffer), file_name_(declaration.file_name) {}

TextFile::~TextFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Ignored without an error while the file is open, so file_name_ keeps naming the file behind fd_.
void TextFile::set_file_name(std::string file_name) {
  if (fd_ < 0) file_name_ = std::move(file_name);
}

int TextFile::succeed() {
  set_file_error(0, file_name_);
  return 0;
}

int TextFile::fail(int code) {
  set_file_error(code, file_name_);
  return code;
}

// Returns the code that set_os_file_error() left in the error state, not the errno value itself.
int TextFile::fail_os(int errno_value) {
  set_os_file_error(errno_value, file_name_);
  return error_code();
}

std::string TextFile::name() const { return fd_ >= 0 ? file_name_ : declaration_.label; }

int TextFile::create() { return create_with(O_TRUNC); }

int TextFile::create_new() { return create_with(O_EXCL); }

// An open file is closed first, then the new one is made and closed at once: the descriptor serves
// only to create or empty the file. With O_EXCL an existing file makes ::open() fail and stays
// untouched.
int TextFile::create_with(int flags) {
  if (!declaration_.create) return fail(file_error::kNoCreateAttribute);
  // add() writes through at once: a failed close has nothing left to lose.
  if (fd_ >= 0) static_cast<void>(close());
  int fd = ::open(file_name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
  if (fd < 0) return fail_os(errno);
  ::close(fd);
  return succeed();
}

int TextFile::open(int /*mode*/) {
  if (fd_ >= 0) return fail(file_error::kFileAlreadyOpen);
  // add() and next() work on the whole buffer, so its size must equal the line length that was
  // declared.
  if (buffer_.size() != declaration_.record_size)
    return fail(file_error::kInvalidRecordDeclaration);
  struct stat st {};
  if (::stat(file_name_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail_os(EISDIR);
  // O_APPEND sends each write to the current end of the file, wherever reading stands. There is no
  // O_CREAT, so a missing file is an error.
  int fd = ::open(file_name_.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (fd < 0) return fail_os(errno);
  // Must be set before set_file(), which refuses to work while fd_ is negative.
  fd_ = fd;
  static_cast<void>(set_file());  // cannot fail on the open file
  return succeed();
}

int TextFile::close() {
  if (fd_ < 0) return fail(file_error::kFileNotOpen);
  int rc = ::close(fd_);
  // Forgotten even when ::close() fails: the number may already belong to another file, so a
  // second close must not happen.
  fd_ = -1;
  chunk_.clear();
  return rc == 0 ? succeed() : fail_os(errno);
}

int TextFile::remove() {
  if (fd_ >= 0) return fail(file_error::kAccessDenied);
  if (::unlink(file_name_.c_str()) != 0) return fail_os(errno);
  return succeed();
}

int TextFile::rename(std::string new_name) {
  if (fd_ >= 0) return fail(file_error::kAccessDenied);
  const int fd = ::open(file_name_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail_os(errno);
  // The errno of fsync() is kept here because the ::close() that follows may overwrite it.
  const int sync_error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (sync_error != 0) return fail_os(sync_error);
  if (::rename(file_name_.c_str(), new_name.c_str()) != 0) return fail_os(errno);
  // The rename itself is made durable with the folder; the file is complete
  // under either name, so a failure here is not the caller's to handle.
  std::filesystem::path folder = std::filesystem::path(new_name).parent_path();
  // A bare name such as "list.txt" has an empty parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  file_name_ = std::move(new_name);
  return succeed();
}

// With a record size of 6, "AB    " is written as "AB" CR LF, and an all-blank record as CR LF
// alone, which next() reads back as blanks.
int TextFile::add() {
  if (fd_ < 0) return fail(file_error::kFileNotOpen);
  std::string_view line(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  std::string out(line);
  out += "\r\n";
  if (!write_all(fd_, out.data(), out.size())) return fail_os(errno);
  return succeed();
}

// Emptying chunk_ matters as much as zeroing the offset: read_byte() adds the old chunk's size to
// read_offset_ before it reads, and that must add 0 here.
int TextFile::set_file() {
  if (fd_ < 0) return fail(file_error::kFileNotOpen);
  read_offset_ = 0;
  chunk_.clear();
  chunk_pos_ = 0;
  read_error_ = false;
  return succeed();
}

// When the chunk is used up, the offset moves past it: after a full first chunk it goes from 0 to
// 65536. At the end or on an error the chunk is left empty, so another call tries the same offset
// again; read_error_ tells the two apart.
int TextFile::read_byte() {
  if (chunk_pos_ >= chunk_.size()) {
    read_offset_ += std::int64_t(chunk_.size());
    chunk_.resize(kChunk);
    chunk_pos_ = 0;
    ssize_t n;
    do {
      n = ::pread(fd_, chunk_.data(), kChunk, read_offset_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      if (n < 0) read_error_ = true;
      chunk_.clear();
      return -1;
    }
    chunk_.resize(std::size_t(n));
  }
  // The cast keeps byte 0xFF at 255, distinct from the -1 that means no byte.
  return static_cast<unsigned char>(chunk_[chunk_pos_++]);
}

int TextFile::next() {
  if (fd_ < 0) return fail(file_error::kFileNotOpen);
  int c = read_byte();
  // No byte at all means the end of the file or a read error. A last line without LF still counts
  // as a record, and the call after it gets the end code.
  if (c < 0) return read_error_ ? fail_os(EIO) : fail(file_error::kRecordNotAvailable);
  std::string line;
  for (; c >= 0 && c != '\n'; c = read_byte()) {
    if (c == '\t') {
      // Fills up to the next multiple of 8: after 3 characters 5 blanks are added, after 8 a full
      // 8.
      line.append(8 - line.size() % 8, ' ');
    } else {
      line.push_back(char(c));
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Longer lines lose their tail, which has already been read, so the following call starts at the
  // next line.
  std::size_t n = std::min(line.size(), buffer_.size());
  std::memcpy(buffer_.data(), line.data(), n);
  std::fill(buffer_.begin() + std::ptrdiff_t(n), buffer_.end(), std::byte{' '});
  return succeed();
}

// Returns 0 for an empty file and also on failure; the error state tells which.
std::int64_t TextFile::bytes() {
  if (fd_ < 0) {
    fail(file_error::kFileNotOpen);
    return 0;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    fail_os(errno);
    return 0;
  }
  succeed();
  return st.st_size;
}

int TextFile::previous() { return fail(file_error::kUnsupportedFunction); }
int TextFile::delete_record() { return fail(file_error::kUnsupportedFunction); }
std::int32_t TextFile::records_file() {
  fail(file_error::kUnsupportedFunction);
  return 0;
}
int TextFile::get_key(KeyIndex) { return fail(file_error::kUnsupportedFunction); }
int TextFile::set_key(KeyIndex) { return fail(file_error::kUnsupportedFunction); }
int TextFile::set_key_at(KeyIndex) { return fail(file_error::kUnsupportedFunction); }

void TextFile::clear(ClearTo to) { clear_record(declaration_, buffer_, to); }

}  // namespace platform
