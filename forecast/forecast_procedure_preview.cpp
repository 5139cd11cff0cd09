#include "forecast/forecast_procedure_preview.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace drav {

std::optional<std::string> CreatePreviewFile(std::string& error) {
  for (int n = 1; n <= 99999; ++n) {
    std::string digits = std::to_string(n);
    std::string name = "RPT" + std::string(5 - digits.size(), '0') + digits + ".$$$";
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) {
      error = name + ": " + std::strerror(errno);
      return std::nullopt;
    }
  }
  error = "RPT00001.$$$ to RPT99999.$$$ all exist";
  return std::nullopt;
}

}  // namespace drav
