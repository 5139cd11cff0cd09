// Test tool of the end-to-end tests: damages a keyed file on disk the way
// the unit tests do (tests/support/damaged_file.h).
//
//   damage_file <file> page <table or index>       one leaf page overwritten
//   damage_file <file> record <number> <offset> <hex bytes>
//                                                   bytes inside a record
#include <cstdio>
#include <string>
#include <vector>

#include "support/damaged_file.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "damage_file: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[1] == "page") {
    const std::vector<std::int64_t> pages = drav_test::LeafPages(args[0], args[2]);
    if (pages.empty()) return Fail("no such table or index");
    return drav_test::ScramblePage(args[0], pages[pages.size() / 2]) ? 0 : Fail("write failed");
  }
  if (args.size() == 5 && args[1] == "record" && args[4].size() % 2 == 0) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < args[4].size(); i += 2)
      bytes.push_back(static_cast<unsigned char>(std::stoul(args[4].substr(i, 2), nullptr, 16)));
    return drav_test::OverwriteRecordBytes(args[0], std::stoll(args[2]), std::stoul(args[3]), bytes)
               ? 0
               : Fail("no such record");
  }
  return Fail("usage: damage_file <file> page <name> | record <number> <offset> <hex bytes>");
}
