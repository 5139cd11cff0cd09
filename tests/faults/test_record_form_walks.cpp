// Storage faults walked over the record form protocol on a file of single
// records: a new saying (priming, then its PUT) and a changed saying.
//
// A lasting fault can keep Cancel from removing the blank saying that
// priming added: the form reports it and the saying stays (nothing could
// tell it from a saying stored blank on purpose); a later new saying takes
// the next number.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/records.h"
#include "keyed_file_walk.h"
#include "maintenance/saying_form.h"
#include "platform/keys.h"
#include "storage_walk.h"
#include "support/temp_folder.h"

namespace drav {
namespace {

namespace fs = std::filesystem;
using Operation = drav_test::KeyedFileOperation;

constexpr int kSayings = 5;

class SayingFormWalk : public testing::Test {
 protected:
  void SetUp() override {
    InitFrameGlobals();
    ASSERT_EQ(Sayings.create(), 0);
    ASSERT_EQ(Sayings.open(), 0);
    for (int n = 1; n <= kSayings; ++n) {
      Sayings.clear();
      Say.NUMBER = static_cast<std::int16_t>(n);
      Say.LINE1.assign_cut("Saying " + std::to_string(n));
      ASSERT_EQ(Sayings.add(), 0);
    }
    ASSERT_EQ(Sayings.close(), 0);
    fs::copy_file("SAYINGS.DAT", kStart);
  }
  void TearDown() override {
    faults_.Disarm();
    if (Sayings.is_open()) {
      EXPECT_EQ(Sayings.close(), 0);
    }
  }

  // The first line typed, then Enter, which presses Ok.
  static std::vector<platform::KeyCode> Typing(const std::string& line) {
    std::vector<platform::KeyCode> script;
    drav_test::TypeEntry(script, line);
    return script;
  }

  static constexpr const char* kStart = "SAYINGS.start";
  drav_test::TempFolder folder_{true};
  drav_test::StorageFaults faults_{{}};
  drav_test::KeyedFileWalk walk_{Sayings, faults_, kStart};
};

TEST_F(SayingFormWalk, NewSaying) {
  const Operation add{Typing("Patience is the companion of wisdom."),
                      [] {
                        platform::set_last_key_code(platform::kInsKey);
                        UpdateSaying();
                      },
                      [](std::span<const std::byte> bytes) {
                        SayingRecord saying{};
                        std::memcpy(&saying, bytes.data(), std::min(bytes.size(), sizeof saying));
                        return saying.NUMBER == kSayings + 1 && saying.LINE1.empty();
                      },
                      false};
  RecordProperty("faults", walk_.Walk(add));
}

TEST_F(SayingFormWalk, ChangedSaying) {
  const Operation change{Typing("Changed"),
                         [] {
                           Sayings.clear();
                           Say.NUMBER = 3;
                           ASSERT_EQ(Sayings.get_key(SayKNumber), 0);
                           platform::set_last_key_code(platform::kEnterKey);
                           UpdateSaying();
                         },
                         nullptr, false};
  RecordProperty("faults", walk_.Walk(change));
}

}  // namespace
}  // namespace drav
