// The include check of the layers: platform <- frame <- forecast <-
// maintenance and charts <- app. A source or header of a layer may include
// only its own layer and the layers below; maintenance and charts never
// include each other.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drav_test {

// An #include "..." that points up or sideways.
struct LayerViolation {
  std::filesystem::path file;  // relative to the root
  int line;                    // 1-based
  std::string include;         // as written between the quotes
};

// Every wrong include in the sources and headers of the layer folders under
// `root`, ordered by file and line. Includes that name no layer folder (the
// system's, the tests' support) are not checked; a quoted include is looked
// up beside the including file first, then under `root`, as the compiler does.
std::vector<LayerViolation> FindLayerViolations(const std::filesystem::path& root);

// "file:line: #include "include"", for failure messages.
std::string Describe(const LayerViolation& violation);

}  // namespace drav_test
