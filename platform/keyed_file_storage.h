// Storage helpers of the keyed-file driver: the SQLite schema of a keyed
// file, the lock that keeps a second writer out, and the atomic replacement
// of a file by a freshly written one. Used by keyed_file.cpp only.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/record_declaration.h"

namespace platform::keyed_storage {

// Name of the column that holds key `key`'s value, and of its index.
std::string key_column(KeyIndex key);
std::string key_index(KeyIndex key);

// Opens `path` read/write and takes an exclusive flock on it without
// waiting; checks that the path still names the locked file. Returns the
// descriptor, or -1 with errno set (EWOULDBLOCK when another holds it, in
// this process or another).
[[nodiscard]] int lock_file(const std::string& path);

// Releases and closes a descriptor from lock_file (after the SQLite
// connection on that file is closed).
void unlock_file(int fd);

// True when the file behind `fd` starts with the SQLite header.
bool has_database_header(int fd);

// Creates a new database at `path` (which must not exist) holding the
// schema and declaration text of `declaration`, leaves it open in *db with a
// transaction begun for the caller to fill and commit. Returns an SQLite
// result code. The database of a scratch declaration is made without syncs
// (synchronous=OFF).
[[nodiscard]] int create_database(const std::string& path, const RecordDeclaration& declaration,
                                  sqlite3** db);

// Sets the connection's journal and durability: rollback journal,
// synchronous=EXTRA (FULL, and the folder synced when the journal is deleted
// at commit, so a commit survives power loss), a short busy timeout.
[[nodiscard]] int configure_connection(sqlite3* db);

// A hidden name next to `path` for a file being written.
std::string temporary_name(const std::string& path);

// Renames `from` over `to` (dropping a journal left beside `to`) and, when
// `durable`, syncs the directory. Returns 0 or errno. The caller holds `to`
// locked.
[[nodiscard]] int replace_file(const std::string& from, const std::string& to, bool durable = true);

}  // namespace platform::keyed_storage
