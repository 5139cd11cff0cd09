/*
 * Finds the data folder and the program files, and makes the data folder the current directory,
 * filling it first if it is new and the caller allows that. Failures come back as message text,
 * with an empty string meaning success.
 */
#include "frame/data_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "frame/environment.h"

namespace fs = std::filesystem;

namespace drav {

namespace {

// Compares whole path components, so `/a/build2/x` is not inside `/a/build`, as a plain text
// prefix test would claim. The test is purely lexical, and a folder counts as inside itself.
bool IsInside(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// Copies the shipped files into a private temporary folder beside `folder`
// and renames it into place, so that a failed fill leaves nothing behind.
std::string CreateFilledFolder(const fs::path& folder, const fs::path& program_files) {
  std::error_code ec;
  const fs::path parent = folder.parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return "cannot create " + parent.string() + ": " + ec.message();
  }
  // Staging in the same parent lets the later rename move the folder in one step. mkdtemp
  // overwrites the X's in place and creates the folder with owner-only access, which the rename
  // keeps.
  std::string pattern = (parent / (".drav-new-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    return "cannot create a folder in " + parent.string() + ": " + std::strerror(errno);
  }
  const fs::path staging = pattern;
  for (const char* name : kShippedDataFiles) {
    fs::copy_file(program_files / name, staging / name, ec);
    if (ec) {
      // The message is built before the cleanup, because remove_all reuses `ec`.
      std::string message = "cannot copy " + (program_files / name).string() + ": " + ec.message();
      fs::remove_all(staging, ec);
      return message;
    }
  }
  fs::rename(staging, folder, ec);
  if (ec) {
    // A separate code keeps the rename's error in `ec` for the message below.
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    // Another start may have created the folder meanwhile; that one is used.
    if (!fs::is_directory(folder, ignored)) {
      return "cannot create " + folder.string() + ": " + ec.message();
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> DefaultDataFolder() {
  const std::string xdg = EnvironmentValue("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and HOME decides instead.
  if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "drav").string();
  const std::string home = EnvironmentValue("HOME");
  if (home.empty()) return std::nullopt;
  return (fs::path(home) / ".local" / "share" / "drav").string();
}

std::string ProgramFilesFolder() {
  std::error_code ec;
  // On Linux this link names the running executable with symlinks resolved, so the build tree is
  // made canonical too before the two are compared.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const fs::path build_share = DRAV_BUILD_SHARE_DIR;
  if (!ec) {
    const fs::path build_tree = fs::weakly_canonical(build_share.parent_path(), ec);
    if (!ec && IsInside(exe, build_tree)) return build_share.string();
  }
  return DRAV_SHARE_DIR;
}

std::string EnterDataFolder(const std::string& folder, bool fill_when_new,
                            const std::string& program_files) {
  std::error_code ec;
  const bool exists = fs::exists(folder, ec);
  if (!exists && fill_when_new) {
    std::string message = CreateFilledFolder(folder, program_files);
    if (!message.empty()) return message;
  }
  // This also catches a missing folder that was not to be filled, and a path that is not a folder.
  if (::chdir(folder.c_str()) != 0) {
    return "data folder " + folder + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace drav
