// Program entry: the arithmetic mode first, then the command line, the data
// folder and the terminal; the program runs in MainProgram.
#include <cstdio>
#include <optional>
#include <string>

#include "app/start_up.h"
#include "app/version.h"
#include "frame/command_line.h"
#include "frame/data_folder.h"
#include "platform/ncurses_terminal.h"
#include "platform/real_mode.h"
#include "platform/screen.h"

namespace {

// Enters the data folder; an empty string on success, else what went wrong.
std::string EnterDataFolder(const std::optional<std::string>& chosen) {
  if (chosen) return drav::EnterDataFolder(*chosen, false, drav::ProgramFilesFolder());
  const std::optional<std::string> folder = drav::DefaultDataFolder();
  if (!folder) return "no data folder: HOME is not set (use --data DIR)";
  return drav::EnterDataFolder(*folder, true, drav::ProgramFilesFolder());
}

}  // namespace

int main(int argc, char** argv) {
  platform::set_arithmetic_mode();
  const drav::CommandLine line = drav::ParseCommandLine(argc, argv);
  switch (line.action) {
    case drav::CommandLine::Action::kHelp:
      std::fputs(drav::UsageText(drav::DefaultDataFolder()).c_str(), stdout);
      return 0;
    case drav::CommandLine::Action::kVersion:
      std::printf("drav %s\n", drav::ProgramVersion());
      return 0;
    case drav::CommandLine::Action::kError:
      std::fprintf(stderr, "drav: %s\n%s", line.error.c_str(),
                   drav::UsageText(drav::DefaultDataFolder()).c_str());
      return 2;
    case drav::CommandLine::Action::kRun: break;
  }

  const std::string problem = EnterDataFolder(line.data_folder);
  if (!problem.empty()) {
    std::fprintf(stderr, "drav: %s\n", problem.c_str());
    return 1;
  }

  platform::TerminalScreen terminal;
  if (!terminal.start()) {
    std::fprintf(stderr, "drav: %s\n", terminal.error().c_str());
    return 1;
  }
  int status = 0;
  {
    // The session also shows the run-time warning for real faults. SIGINT,
    // SIGTERM and SIGHUP end the run through the open form's Cancel and the
    // menu's Quit; the program then ends here with 128 + the signal.
    platform::ScreenSession session(terminal);
    drav::InitModuleDrav();
    drav::MainProgram();
    status = platform::interrupt_exit_status();
  }
  terminal.stop();
  return status;
}
