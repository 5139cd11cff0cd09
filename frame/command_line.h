// The program's command line: drav [--data DIR] [--help] [--version].
#pragma once

#include <optional>
#include <string>

namespace drav {

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  std::optional<std::string> data_folder;  // --data DIR or --data=DIR
  std::string error;                       // for kError: what was wrong
};

// The first --help or --version decides at once; an unknown argument or a
// --data without a folder is an error.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text printed for --help, naming `default_folder`, the data folder used
// without --data (nullopt when there is none: HOME is not set).
std::string UsageText(const std::optional<std::string>& default_folder);

}  // namespace drav
