// A copy of the shipped DRAVDATA.DAT in a temporary folder, made the current
// directory while it lives (the benchmarks never touch the build's copy).
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "frame/records.h"

namespace drav_bench {

class ShippedDataCopy {
 public:
  explicit ShippedDataCopy(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(DRAV_BINARY_DIR) / "share" / "DRAVDATA.DAT";
    folder_ = fs::temp_directory_path() / ("drav-bench-" + name);
    std::error_code ec;
    fs::remove_all(folder_, ec);
    fs::create_directories(folder_, ec);
    previous_ = fs::current_path();
    ok_ = fs::copy_file(shipped, folder_ / "DRAVDATA.DAT", ec);
    fs::current_path(folder_, ec);
    ok_ = ok_ && !ec && drav::DravData.open() == 0;
  }
  ~ShippedDataCopy() {
    static_cast<void>(drav::DravData.close());  // the copy is removed next
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(folder_, ec);
  }
  ShippedDataCopy(const ShippedDataCopy&) = delete;
  ShippedDataCopy& operator=(const ShippedDataCopy&) = delete;

  // The copy is made and DRAVDATA open on it.
  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_, previous_;
  bool ok_ = false;
};

}  // namespace drav_bench
