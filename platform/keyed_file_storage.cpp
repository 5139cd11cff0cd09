#include "platform/keyed_file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace platform::keyed_storage {
namespace {

// Files this process holds locked, by device and inode. A second descriptor
// of a locked file is never opened: closing it would drop the POSIX locks
// SQLite holds on the file through the first. Never destroyed: files
// declared at namespace scope are still closed by their destructors at exit.
std::set<std::pair<dev_t, ino_t>>& held_files() {
  static auto* held = new std::set<std::pair<dev_t, ino_t>>;
  return *held;
}

int exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

std::string key_column(KeyIndex key) { return "k" + std::to_string(key); }
std::string key_index(KeyIndex key) { return "key_" + std::to_string(key); }

int lock_file(const std::string& path) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 &&
        held_files().count({named.st_dev, named.st_ino}) != 0) {
      errno = EWOULDBLOCK;
      return -1;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      return -1;
    }
    // The file may have been replaced between open and flock.
    struct stat held {};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      held_files().insert({held.st_dev, held.st_ino});
      return fd;
    }
    ::close(fd);
  }
  errno = EWOULDBLOCK;
  return -1;
}

void unlock_file(int fd) {
  if (fd < 0) return;
  struct stat held {};
  if (::fstat(fd, &held) == 0) held_files().erase({held.st_dev, held.st_ino});
  ::close(fd);
}

bool has_database_header(int fd) {
  char header[16];
  ssize_t n = ::pread(fd, header, sizeof header, 0);
  return n == ssize_t(sizeof header) && std::memcmp(header, "SQLite format 3", 16) == 0;
}

int configure_connection(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  int rc = exec(db, "PRAGMA journal_mode=DELETE");
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous=EXTRA");
  return rc;
}

int create_database(const std::string& path, const RecordDeclaration& d, sqlite3** db) {
  *db = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = configure_connection(*db);
  if (rc == SQLITE_OK && d.scratch) rc = exec(*db, "PRAGMA synchronous=OFF");
  if (rc != SQLITE_OK) return rc;
  std::string schema =
      "BEGIN;CREATE TABLE declaration(text TEXT NOT NULL);"
      "CREATE TABLE records(number INTEGER PRIMARY KEY AUTOINCREMENT, data BLOB NOT NULL";
  for (KeyIndex k = 0; k < d.keys.size(); ++k) schema += ", " + key_column(k) + " INTEGER";
  schema +=
      ");"
      // Numbers of deleted records, for RECLAIM; kept by the records' own
      // statements so that a deletion and its note commit together.
      "CREATE TABLE freed(number INTEGER PRIMARY KEY);"
      "CREATE TRIGGER record_deleted AFTER DELETE ON records BEGIN "
      "INSERT OR IGNORE INTO freed(number) VALUES (old.rowid); END;"
      "CREATE TRIGGER record_added AFTER INSERT ON records BEGIN "
      "DELETE FROM freed WHERE number = new.rowid; END;";
  for (KeyIndex k = 0; k < d.keys.size(); ++k) {
    schema += std::string("CREATE ") + (d.keys[k].unique ? "UNIQUE " : "") + "INDEX " +
              key_index(k) + " ON records(" + key_column(k) + ") WHERE " + key_column(k) +
              " IS NOT NULL;";
  }
  rc = exec(*db, schema);
  if (rc != SQLITE_OK) return rc;
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(*db, "INSERT INTO declaration(text) VALUES(?1)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  std::string text = declaration_text(d);
  sqlite3_bind_text(st, 1, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string temporary_name(const std::string& path) {
  std::filesystem::path p(path);
  std::filesystem::path name = "." + p.filename().string() + ".new";
  return (p.parent_path() / name).string();
}

int replace_file(const std::string& from, const std::string& to, bool durable) {
  // A journal left by a killed writer of the old file must not be played
  // back into the new one.
  ::unlink((to + "-journal").c_str());
  if (::rename(from.c_str(), to.c_str()) != 0) return errno;
  if (!durable) return 0;
  std::filesystem::path dir = std::filesystem::path(to).parent_path();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return 0;
}

}  // namespace platform::keyed_storage
