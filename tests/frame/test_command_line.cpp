/*
 * Runs a table of argument lists through ParseCommandLine and compares the action, the data folder
 * and the presence of an error text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/command_line.h"

namespace {

using Action = drav::CommandLine::Action;

drav::CommandLine Parse(std::vector<const char*> args) {
  // Parsing expects the program name in front, as in argv.
  args.insert(args.begin(), "drav");
  return drav::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, Cases) {
  struct Case {
    std::vector<const char*> args;
    Action action;
    std::optional<std::string> folder;
  } cases[] = {
      {{}, Action::kRun, std::nullopt},
      {{"--data", "/tmp/d"}, Action::kRun, "/tmp/d"},
      {{"--data=/tmp/e"}, Action::kRun, "/tmp/e"},
      {{"--data", "/tmp/d", "--version"}, Action::kVersion, "/tmp/d"},
      {{"--help", "--bogus"}, Action::kHelp, std::nullopt},
      {{"--data"}, Action::kError, std::nullopt},
      {{"--data="}, Action::kError, std::nullopt},
      {{"--data", ""}, Action::kError, std::nullopt},
      {{"extra"}, Action::kError, std::nullopt},
  };
  for (const Case& c : cases) {
    // A folder given before --version is kept, and --help wins over the unknown option after it.
    // An error text is present exactly when the action is kError.
    const drav::CommandLine line = Parse(c.args);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.data_folder, c.folder);
    EXPECT_EQ(line.error.empty(), c.action != Action::kError);
  }
}

}  // namespace
