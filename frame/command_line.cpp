/*
 * Scans the arguments once from left to right into a CommandLine, where help, version or an error
 * ends the scan at once and a data folder lets it go on. So `--bad --help` is an error, while
 * `--help --bad` shows the help.
 */
#include "frame/command_line.h"

#include <string_view>

namespace drav {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // Returns a copy of `line` as filled so far, so a folder read before the error stays in the
  // result.
  auto fail = [&line](std::string message) {
    line.action = CommandLine::Action::kError;
    line.error = std::move(message);
    return line;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::kHelp;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    }
    if (arg == "--data") {
      // The bound is tested before argv[i + 1] is read.
      if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
        return fail("--data needs a folder");
      }
      // Stepping `i` here keeps the folder from being parsed as an argument itself. A repeated
      // --data replaces the earlier folder.
      line.data_folder = argv[++i];
    } else if (arg.starts_with("--data=")) {
      // "--data=" has 7 characters, so `--data=/tmp/x` yields `/tmp/x`.
      const std::string_view folder = arg.substr(7);
      if (folder.empty()) return fail("--data needs a folder");
      line.data_folder = std::string(folder);
    } else {
      return fail("unknown argument: " + std::string(arg));
    }
  }
  return line;
}

std::string UsageText(const std::optional<std::string>& default_folder) {
  return "usage: drav [--data DIR] [--help] [--version]\n"
         "\n"
         "Economic forecasts for the individual investor.\n"
         "\n"
         "  --data DIR   keep the data files in DIR (it must hold SETUPS.DAT and\n"
         "               SAYINGS.DAT, and DRAVDATA.DAT for the monthly data)\n"
         "  --help       print this text\n"
         "  --version    print the program version\n"
         "\n"
         "Default data folder: " +
         default_folder.value_or("none (HOME is not set)") +
         "\n"
         "  ($XDG_DATA_HOME/drav, else ~/.local/share/drav; the first start\n"
         "  creates it with the shipped data)\n";
}

}  // namespace drav
