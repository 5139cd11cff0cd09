// The shipped data files as the build writes them (its share folder), copied
// for a test that must not change the build's copies.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace drav_test {

// Copies the shipped file `name` ("DRAVDATA.DAT") into `folder`, replacing
// a file of that name there; false when it cannot.
inline bool CopyShippedFile(const std::string& name, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::copy_file(fs::path(DRAV_BINARY_DIR) / "share" / name, folder / name,
                fs::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace drav_test
