// The fixture of the form and list protocol tests: the sample file, created
// empty and open in a fresh current directory, its sample form, and the
// virtual screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/sample_form.h"
#include "platform/fixed_string.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/sample_file.h"
#include "support/temp_folder.h"

namespace drav_test {

class SampleFileTest : public testing::Test {
 protected:
  void SetUp() override {
    drav::InitFrameGlobals();
    ASSERT_EQ(file.create(), 0);
    ASSERT_EQ(file.open(), 0);
  }
  // Records 1..count, as fill_sample makes them.
  void AddSamples(int count) {
    for (int n = 1; n <= count; ++n) {
      fill_sample(record, n);
      ASSERT_EQ(file.add(), 0);
    }
  }
  // The stored records in number order, as "number:name".
  std::vector<std::string> Stored() {
    std::vector<std::string> names;
    EXPECT_EQ(file.set_key(kSampleNumberKey), 0);
    while (!file.eof() && file.next() == 0) {
      const std::string_view name(record.NAME, sizeof record.NAME);
      names.push_back(std::to_string(record.NUMBER) + ":" +
                      std::string(platform::trim_right(name)));
    }
    return names;
  }

  TempFolder folder{true};
  platform::RecordDeclaration declaration = sample_declaration();
  SampleRecord record{};
  platform::KeyedFile file{declaration, record};
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
  SampleForm form{file, record};
};

}  // namespace drav_test
