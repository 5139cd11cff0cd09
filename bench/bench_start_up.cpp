// Start-up of the real program: from exec to its first full frame on a
// pseudo-terminal of 80x25, on a data folder holding copies of the shipped
// files. The first frame is the welcome window, which the program draws in
// one refresh, top to bottom; its bottom edge marks the frame's end.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The welcome window's bottom edge, 69 "▄" and the right "█", as UTF-8.
const std::string kFrameMark = [] {
  std::string mark;
  for (int i = 0; i < 69; ++i) mark += "\u2584";
  return mark + "\u2588";
}();

// A data folder with the shipped files, removed at the end.
class StartUpFolder {
 public:
  StartUpFolder() {
    path_ = fs::temp_directory_path() / ("drav-bench-start-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_, ec);
    ok_ = !ec;
    for (const char* name : {"DRAVDATA.DAT", "SAYINGS.DAT", "SETUPS.DAT"}) {
      ok_ = ok_ && fs::copy_file(fs::path(DRAV_BINARY_DIR) / "share" / name, path_ / name, ec);
    }
  }
  ~StartUpFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  bool ok() const { return ok_; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool ok_ = false;
};

// Reads what the program writes until `mark` has come or the program ended;
// false when it never came.
bool ReadUntil(int fd, std::string_view mark) {
  std::string seen;
  char bytes[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return false;
    const ssize_t n = ::read(fd, bytes, sizeof bytes);
    if (n <= 0) return false;
    seen.append(bytes, static_cast<std::size_t>(n));
    if (seen.find(mark) != std::string::npos) return true;
  }
}

// Ends the program and reads its terminal dry.
void EndProgram(pid_t pid, int fd) {
  ::kill(pid, SIGTERM);
  char bytes[4096];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fd);
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  StartUpFolder folder;
  if (!folder.ok()) return state.SkipWithError("shipped files missing");
  const std::string program = DRAV_PROGRAM;
  const std::string data = folder.path().string();
  const std::string home = "HOME=" + data;
  const char* path = std::getenv("PATH");
  const std::string path_entry = std::string("PATH=") + (path ? path : "/usr/bin:/bin");
  std::vector<const char*> argv = {program.c_str(), "--data", data.c_str(), nullptr};
  std::vector<const char*> envp = {"TERM=xterm-256color", "LANG=C.UTF-8", home.c_str(),
                                   path_entry.c_str(), nullptr};
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    int fd = -1;
    const pid_t pid = ::forkpty(&fd, nullptr, nullptr, &size);
    if (pid < 0) return state.SkipWithError("no pseudo-terminal");
    if (pid == 0) {
      ::execve(argv[0], const_cast<char* const*>(argv.data()),
               const_cast<char* const*>(envp.data()));
      ::_exit(127);
    }
    const bool shown = ReadUntil(fd, kFrameMark);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EndProgram(pid, fd);
    if (!shown) return state.SkipWithError("the program showed no welcome window");
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
