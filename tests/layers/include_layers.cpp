/*
 * Scans each layer folder under a root, takes the quoted includes from its sources line by line
 * and collects those that name a layer the table does not allow. FindLayerViolations drives the
 * walk, CheckFile reads one file, and IncludedLayer resolves an include to a layer name. The keys
 * of kAllowedIncludes serve both as the folders to scan and as the names that count as layers.
 */
#include "include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace drav_test {

namespace fs = std::filesystem;

namespace {

// Each layer folder and the layers its files may include.
const std::map<std::string, std::set<std::string>> kAllowedIncludes = {
    {"platform", {"platform"}},
    {"frame", {"platform", "frame"}},
    {"forecast", {"platform", "frame", "forecast"}},
    {"maintenance", {"platform", "frame", "forecast", "maintenance"}},
    {"charts", {"platform", "frame", "forecast", "charts"}},
    {"app", {"platform", "frame", "forecast", "maintenance", "charts", "app"}},
};

bool IsSourceOrHeader(const fs::path& file) {
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc"};
  return kExtensions.count(file.extension().string()) != 0;
}

// The layer folder that `include`, written in `file`, names; empty for none.
std::string IncludedLayer(const fs::path& root, const fs::path& file, const std::string& include) {
  // When the target exists in neither place, the path under root stays, so an include of a missing
  // file is still judged by its first folder.
  fs::path target = file.parent_path() / include;
  if (!fs::exists(target)) target = root / include;
  // Normalizing first folds "..": charts/../maintenance/m.h becomes maintenance/m.h and gives
  // "maintenance", not "charts". A target outside root starts with ".." and so names no layer.
  const fs::path relative = target.lexically_normal().lexically_relative(root.lexically_normal());
  if (relative.empty()) return "";
  const std::string first = relative.begin()->string();
  return kAllowedIncludes.count(first) != 0 ? first : "";
}

void CheckFile(const fs::path& root, const fs::path& file, const std::set<std::string>& allowed,
               std::vector<LayerViolation>& violations) {
  static const std::regex kQuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before the match test, so lines without an include still advance the number.
    ++number;
    std::smatch match;
    if (!std::regex_search(line, match, kQuotedInclude)) continue;
    const std::string layer = IncludedLayer(root, file, match[1]);
    if (!layer.empty() && allowed.count(layer) == 0) {
      violations.push_back({file.lexically_relative(root), number, match[1]});
    }
  }
}

}  // namespace

std::vector<LayerViolation> FindLayerViolations(const fs::path& root) {
  std::vector<LayerViolation> violations;
  for (const auto& [layer, allowed] : kAllowedIncludes) {
    const fs::path folder = root / layer;
    // The recursive iterator would throw on a folder that does not exist.
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && IsSourceOrHeader(entry.path())) {
        CheckFile(root, entry.path(), allowed, violations);
      }
    }
  }
  // Directory iteration has no specified order.
  std::sort(violations.begin(), violations.end(), [](const auto& a, const auto& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  return violations;
}

std::string Describe(const LayerViolation& violation) {
  return violation.file.string() + ":" + std::to_string(violation.line) + ": #include \"" +
         violation.include + "\"";
}

}  // namespace drav_test
