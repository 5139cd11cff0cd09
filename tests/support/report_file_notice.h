// The notice that follows a report printed to the report file, in a virtual
// screen's script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "platform/virtual_screen.h"

namespace drav_test {

// Scripts a check that the notice names DATAFILE.TXT of the current
// directory by its full path, then Enter to dismiss it. The check also keeps
// a printing loop, which reads the keys typed while it prints, from taking
// that Enter.
inline void DismissReportFileNotice(platform::VirtualScreen& screen) {
  screen
      .then([&screen] {
        const std::string path = (std::filesystem::current_path() / "DATAFILE.TXT").string();
        EXPECT_NE(screen.snapshot().find("Report added to " + path), std::string::npos)
            << screen.snapshot();
      })
      .key(platform::kEnterKey);
}

}  // namespace drav_test
