/*
 * Names, creates, recognises and removes the numbered preview files in the current directory.
 * CreatePreviewFile and IsPreviewFileName must agree on the name's shape, since the clean-up
 * deletes whatever regular file the latter accepts.
 */
#include "forecast/forecast_procedure_preview.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/file_errors.h"
#include "platform/text_file.h"

namespace drav {

const platform::RecordDeclaration& PreviewFileDeclaration() {
  static const platform::RecordDeclaration declaration = [] {
    platform::RecordDeclaration d;
    d.label = "PREVIEW";
    d.prefix = "PRV";
    d.record_size = kPreviewLineLength;
    d.fields = {
        {"LINE", platform::FieldType::kString, 0, static_cast<std::size_t>(kPreviewLineLength)}};
    d.create = true;
    return d;
  }();
  return declaration;
}

std::optional<std::string> CreatePreviewFile(std::string& error) {
  char line[kPreviewLineLength];
  platform::TextFile preview(PreviewFileDeclaration(), line);
  // Number 42 becomes RPT00042.$$$. Creating directly, with no prior existence test, leaves no gap
  // in which another run could take the name.
  for (int n = 1; n <= 99999; ++n) {
    std::string digits = std::to_string(n);
    std::string name = "RPT" + std::string(5 - digits.size(), '0') + digits + ".$$$";
    preview.set_file_name(name);
    const int code = preview.create_new();
    if (code == 0) return name;
    // Only a taken name is worth another number; a different error ends the search at once with
    // its text.
    if (code != platform::file_error::kFileAlreadyExists) {
      error = name + ": " + platform::error_text();
      return std::nullopt;
    }
  }
  error = "RPT00001.$$$ to RPT99999.$$$ all exist";
  return std::nullopt;
}

bool IsPreviewFileName(std::string_view name) {
  constexpr std::string_view kStart = "RPT", kEnd = ".$$$";
  // The length test guarantees that exactly five characters lie between the start and the end.
  if (name.size() != kStart.size() + 5 + kEnd.size() || !name.starts_with(kStart) ||
      !name.ends_with(kEnd)) {
    return false;
  }
  const std::string_view digits = name.substr(kStart.size(), 5);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RemoveLeftoverPreviewFiles() {
  namespace fs = std::filesystem;
  // A file that cannot be listed or removed stays; the previews of this run
  // take other numbers.
  std::error_code ec;
  // Paths are collected first, so that no file is deleted while the directory is still being
  // walked.
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    // The link's own status is asked for, so a symbolic link with a matching name is left alone.
    if (IsPreviewFileName(it->path().filename().string()) &&
        fs::is_regular_file(it->symlink_status(ec))) {
      leftovers.push_back(it->path());
    }
  }
  for (const fs::path& leftover : leftovers) fs::remove(leftover, ec);
}

}  // namespace drav
