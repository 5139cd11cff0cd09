// The layers' includes: none in the source tree points up or sideways, and
// the check finds each kind of wrong include in a scratch tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include_layers.h"
#include "support/temp_folder.h"

namespace drav_test {
namespace {

namespace fs = std::filesystem;

// One violation per line, so that a failed check shows the whole list at once.
std::string Listing(const std::vector<LayerViolation>& violations) {
  std::string text;
  for (const LayerViolation& violation : violations) text += Describe(violation) + "\n";
  return text;
}

TEST(IncludeLayers, NoSourceIncludesUpOrSideways) {
  const std::vector<LayerViolation> violations = FindLayerViolations(DRAV_SOURCE_DIR);
  EXPECT_TRUE(violations.empty())
      << "Includes that point up or sideways (the rules are in tests/layers/include_layers.cpp):\n"
      << Listing(violations);
}

TEST(IncludeLayers, ScratchTreeReportsEveryWrongIncludeByFileLineAndInclude) {
  struct File {
    const char* path;
    const char* text;
  } const files[] = {
      {"platform/p.h", "#pragma once\n#include \"platform/q.h\"\n#include \"frame/f.h\"\n"},
      {"frame/f.h", "#pragma once\n#include \"platform/p.h\"\n"},
      {"frame/f.cpp",
       "#include \"frame/f.h\"\n"
       "// #include \"app/a.h\" in a comment\n"
       "#include <forecast/system_style.h>\n"
       "  #  include \"forecast/fc.h\"\n"},
      {"forecast/fc.h",
       "#include \"frame/f.h\"\n#include \"support/helper.h\"\n#include \"charts/c.h\"\n"},
      {"forecast/sub/deep.cpp", "#include \"maintenance/m.h\"\n"},
      {"maintenance/m.h", "#include \"forecast/fc.h\"\n#include \"charts/c.h\"\n"},
      {"charts/c.h", "#include \"forecast/fc.h\"\n\n#include \"../maintenance/m.h\"\n"},
      {"app/a.cpp",
       "#include \"platform/p.h\"\n#include \"frame/f.h\"\n#include \"forecast/fc.h\"\n"
       "#include \"maintenance/m.h\"\n#include \"charts/c.h\"\n#include \"app/a.h\"\n"},
      {"app/a.h", "#pragma once\n"},
      {"bench/b.cpp", "#include \"app/a.h\"\n"},  // not a layer: not checked
      {"frame/notes.txt", "#include \"app/a.h\"\n"},
  };
  // The whole tree is written before the check runs, because lookup depends on which files exist:
  // without maintenance/m.h on disk, "../maintenance/m.h" would resolve to a path above the root
  // and go unreported.
  TempFolder root;
  for (const File& file : files) {
    const fs::path path = root.path() / file.path;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    std::ofstream(path) << file.text;
  }

  // Listed in the order of the result, by file and then line, not in the order the files are
  // written above.
  struct Expected {
    const char* file;
    int line;
    const char* include;
  } const expected[] = {
      {"charts/c.h", 3, "../maintenance/m.h"},
      {"forecast/fc.h", 3, "charts/c.h"},
      {"forecast/sub/deep.cpp", 1, "maintenance/m.h"},
      {"frame/f.cpp", 4, "forecast/fc.h"},
      {"maintenance/m.h", 2, "charts/c.h"},
      {"platform/p.h", 3, "frame/f.h"},
  };
  const std::vector<LayerViolation> found = FindLayerViolations(root.path());
  // Must stop the test on a mismatch, since the loop below indexes expected by the size of found.
  ASSERT_EQ(found.size(), std::size(expected)) << Listing(found);
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(Describe(found[i]));
    // Paths are relative to the root, so the temporary folder's name does not matter.
    EXPECT_EQ(found[i].file, fs::path(expected[i].file));
    EXPECT_EQ(found[i].line, expected[i].line);
    EXPECT_EQ(found[i].include, expected[i].include);
  }
  // Index 3 is the frame/f.cpp entry; the spaces around its # in the source do not appear in the
  // description.
  EXPECT_EQ(Describe(found[3]), "frame/f.cpp:4: #include \"forecast/fc.h\"");
}

}  // namespace
}  // namespace drav_test
