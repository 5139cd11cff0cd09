/*
 * Turns a device name into something a report can be written to: a port, a file, or a print
 * command fed through a pipe. resolve_device decides the target, and open_print_device opens it as
 * a DescriptorDevice or a CommandDevice; both write through write_bounded. The configuration is
 * one process-wide object read at each lookup, so it should be set before devices are opened.
 * Callers that care about the result must call close themselves, since the destructors discard
 * failures.
 */
#include "platform/print_device.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace platform {
namespace {

// Used to match port names and to notice an empty name; file names go through `trimmed`, which
// keeps their case. Only ASCII letters change, whatever the locale.
std::string trimmed_upper(std::string_view name) {
  size_t begin = 0, end = name.size();
  while (begin < end && name[begin] == ' ') ++begin;
  while (end > begin && name[end - 1] == ' ') --end;
  std::string out(name.substr(begin, end - begin));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string trimmed(std::string_view name) {
  size_t begin = 0, end = name.size();
  while (begin < end && name[begin] == ' ') ++begin;
  while (end > begin && name[end - 1] == ' ') --end;
  return std::string(name.substr(begin, end - begin));
}

// "LPT1".."LPT4" / "COM1".."COM4": the port number 1..4, else 0.
int port_number(const std::string& upper, const char* prefix) {
  // The exact length keeps "LPT10" from being taken for port 1. 0 means no port, which lets
  // callers test the result directly.
  if (upper.size() != 4 || upper.compare(0, 3, prefix) != 0) return 0;
  char digit = upper[3];
  return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

bool exists(const std::string& path) {
  struct stat st;
  // Any failure of stat counts as missing, including a directory that may not be searched.
  return ::stat(path.c_str(), &st) == 0;
}

std::string system_reason(const std::string& path, int err) {
  return path + ": " + std::strerror(err);
}

// Created on first use. References handed out stay valid for the life of the process and see later
// changes.
PrintDeviceConfig& config() {
  static PrintDeviceConfig c;
  return c;
}

// The file a port is pointed at, or null.
const std::string* override_for(const std::string& upper) {
  // The result points into the configuration's map, so it must not be kept across a call to
  // configure_print_devices.
  const auto& files = config().port_files;
  auto found = files.find(upper);
  return found == files.end() ? nullptr : &found->second;
}

// Writes everything to a descriptor that may be non-blocking, waiting at
// most kPortWriteTimeoutMs for each bit of progress.
bool write_bounded(int fd, std::string_view bytes, const std::string& path, std::string& error) {
  while (!bytes.empty()) {
    // May accept only part of the bytes; the rest is tried again on the next pass. The time limit
    // therefore starts anew after progress, and a long report may take longer than the limit in
    // total.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the device is full for now and leads to the wait below; other errors end the
    // write.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      error = system_reason(path, errno);
      return false;
    }
    pollfd p{fd, POLLOUT, 0};
    int ready = ::poll(&p, 1, kPortWriteTimeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    // 0 is the timeout. The error bits count even when poll reports the descriptor ready, as when
    // the other end has hung up.
    if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
      error = path + ": the device does not accept output";
      return false;
    }
  }
  return true;
}

// Ignores SIGPIPE for as long as it lives, so a print command that ended
// early shows up as a write error instead of stopping the program.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    // The old action is saved and put back by the destructor. The setting applies to the whole
    // process, so the object should live no longer than the write it guards.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &previous_, nullptr); }
  // A copy would restore the old action a second time, possibly while another guard is still at
  // work.
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// An open port or file, owning its descriptor. fd_ is -1 once closed: later writes fail, and a
// later close succeeds without doing anything.
class DescriptorDevice : public PrintDevice {
 public:
  DescriptorDevice(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~DescriptorDevice() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool write(std::string_view bytes, std::string& error) override {
    if (fd_ < 0) {
      error = path_ + ": closed";
      return false;
    }
    return write_bounded(fd_, bytes, path_, error);
  }
  bool close(std::string& error) override {
    if (fd_ < 0) return true;
    int fd = fd_;
    // Forgotten before the call, so a close that reports failure is not repeated by the destructor
    // on a number that may by then belong to another file.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
      error = system_reason(path_, errno);
      return false;
    }
    return true;
  }

 private:
  int fd_;
  std::string path_;
};

// A running print command and the pipe to its standard input. Success is known only at close, from
// the command's exit status.
class CommandDevice : public PrintDevice {
 public:
  CommandDevice(pid_t pid, int fd, std::string command)
      : pid_(pid), fd_(fd), command_(std::move(command)) {}
  ~CommandDevice() override {
    // Without this the child would stay behind as a zombie.
    std::string ignored;
    close(ignored);
  }
  bool write(std::string_view bytes, std::string& error) override {
    if (fd_ < 0) {
      error = command_ + ": closed";
      return false;
    }
    SigpipeIgnored guard;
    // Set before writing, so a failed write also counts as a job the command was given.
    written_ = written_ || !bytes.empty();
    return write_bounded(fd_, bytes, command_, error);
  }
  bool close(std::string& error) override {
    if (pid_ <= 0) return true;
    // Must come before the wait: the command reads until end of input, and with the pipe still
    // open both sides would wait for each other.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    int status = 0;
    pid_t pid = pid_;
    // Cleared first so that a second close, or the destructor, does not wait for the same child
    // again.
    pid_ = -1;
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) {
        error = system_reason(command_, errno);
        return false;
      }
    }
    // A print command refuses an empty job; nothing was asked of it then.
    if (!written_ || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return true;
    error =
        command_ + (WIFEXITED(status) ? ": ended with status " + std::to_string(WEXITSTATUS(status))
                                      : std::string(": ended by a signal"));
    return false;
  }

 private:
  pid_t pid_;
  int fd_;
  std::string command_;
  bool written_ = false;
};

// `data` carries the report to the child, `report` carries the errno of a failed exec back. Both
// are close-on-exec: a successful exec closes the child's end of `report`, so the parent reads end
// of file and knows the command has started.
std::unique_ptr<PrintDevice> open_command(const std::string& command, std::string& error) {
  int data[2], report[2];
  if (::pipe2(data, O_CLOEXEC) != 0) {
    error = system_reason(command, errno);
    return nullptr;
  }
  if (::pipe2(report, O_CLOEXEC) != 0) {
    error = system_reason(command, errno);
    ::close(data[0]);
    ::close(data[1]);
    return nullptr;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    error = system_reason(command, errno);
    for (int fd : {data[0], data[1], report[0], report[1]}) ::close(fd);
    return nullptr;
  }
  if (pid == 0) {
    // Child: the report on stdin, its chatter away from the screen.
    ::dup2(data[0], STDIN_FILENO);
    int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      ::dup2(null_fd, STDOUT_FILENO);
      ::dup2(null_fd, STDERR_FILENO);
    }
    // The command is the program name alone, with no arguments: a blank in it would be part of the
    // name. execvp looks it up in PATH when it has no "/".
    char* argv[] = {const_cast<char*>(command.c_str()), nullptr};
    ::execvp(argv[0], argv);
    // Saved at once, before another call can change it. The child then leaves by _exit, which does
    // not flush stdio buffers copied from the parent.
    int err = errno;
    ssize_t ignored = ::write(report[1], &err, sizeof err);
    (void)ignored;
    ::_exit(127);
  }
  ::close(data[0]);
  ::close(report[1]);
  // The parent's own write end had to be closed above; otherwise this read would never see end of
  // file after a successful exec.
  int child_errno = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &child_errno, sizeof child_errno);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  // A whole int arrived, so exec failed. The child is waited for here because no CommandDevice
  // will exist to do it.
  if (got == static_cast<ssize_t>(sizeof child_errno)) {
    ::close(data[1]);
    ::waitpid(pid, nullptr, 0);
    error = system_reason(command, child_errno);
    return nullptr;
  }
  return std::make_unique<CommandDevice>(pid, data[1], command);
}

std::unique_ptr<PrintDevice> open_path(const std::string& path, int flags, std::string& error) {
  // The mode 0600 matters only when the flags contain O_CREAT.
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = system_reason(path, errno);
    return nullptr;
  }
  return std::make_unique<DescriptorDevice>(fd, path);
}

// No O_CREAT here: a missing port must be an error, not a new ordinary file under /dev. O_NONBLOCK
// makes a full device return EAGAIN, which write_bounded needs for its time limit.
constexpr int kPortFlags = O_NONBLOCK | O_NOCTTY;
constexpr int kFileFlags = O_APPEND | O_CREAT | O_NOCTTY;

}  // namespace

void configure_print_devices(PrintDeviceConfig new_config) { config() = std::move(new_config); }

const PrintDeviceConfig& print_device_config() { return config(); }

// Port names are tried before file names. "LPT1" leads to /dev/lp0, while "LPT5" is no port and
// ends up as a file of that name.
DeviceTarget resolve_device(std::string_view device_name) {
  std::string upper = trimmed_upper(device_name);
  if (upper.empty()) {
    const std::string& command = config().default_printer_command;
    return {DeviceTarget::Kind::kDefaultPrinter, command.empty() ? "lp" : command};
  }
  if (int n = port_number(upper, "LPT")) {
    if (const std::string* path = override_for(upper))
      return {DeviceTarget::Kind::kParallelPort, *path};
    std::string lp = "/dev/lp" + std::to_string(n - 1);
    std::string usb = "/dev/usb/lp" + std::to_string(n - 1);
    // The USB path is taken when it alone exists. With neither present the result is /dev/lpN, so
    // the later error names that path.
    return {DeviceTarget::Kind::kParallelPort, !exists(lp) && exists(usb) ? usb : lp};
  }
  if (int n = port_number(upper, "COM")) {
    if (const std::string* path = override_for(upper))
      return {DeviceTarget::Kind::kSerialPort, *path};
    return {DeviceTarget::Kind::kSerialPort, "/dev/ttyS" + std::to_string(n - 1)};
  }
  std::string file = trimmed(device_name);
  if (file.find('/') != std::string::npos || file == "." || file == "..")
    return {DeviceTarget::Kind::kInvalid, file};
  return {DeviceTarget::Kind::kFile, file};
}

std::unique_ptr<PrintDevice> open_print_device(std::string_view device_name, std::string& error) {
  DeviceTarget target = resolve_device(device_name);
  std::string upper = trimmed_upper(device_name);
  // A port pointed at a file keeps its port kind, so this is what adds the flags to create the
  // file and append to it.
  bool overridden = override_for(upper) != nullptr;
  switch (target.kind) {
    case DeviceTarget::Kind::kDefaultPrinter: return open_command(target.path, error);
    case DeviceTarget::Kind::kParallelPort:
    case DeviceTarget::Kind::kSerialPort:
      return open_path(target.path, overridden ? kPortFlags | kFileFlags : kPortFlags, error);
    case DeviceTarget::Kind::kFile: return open_path(target.path, kFileFlags, error);
    case DeviceTarget::Kind::kInvalid: break;
  }
  error = target.path + ": not a device or file name of this program";
  return nullptr;
}

bool device_ready(std::string_view device_name) {
  DeviceTarget target = resolve_device(device_name);
  if (target.kind != DeviceTarget::Kind::kParallelPort) return true;
  bool overridden = override_for(trimmed_upper(device_name)) != nullptr;
  // Opens with the same flags as open_print_device, so a port pointed at a file that is missing
  // gets that file created by the test itself.
  int fd = ::open(target.path.c_str(),
                  O_WRONLY | O_CLOEXEC | kPortFlags | (overridden ? kFileFlags : 0), 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace platform
