// Storage faults walked over the record list and form protocol on a file of
// single records: a new saying (priming, then its PUT) and a changed saying,
// each from the sayings list.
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
#include "maintenance/sayings_list.h"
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

  // In the list: `key` (Ins adds, Enter changes the top row, saying 1),
  // the first line typed, Enter for Ok, then Esc leaves the list.
  static std::vector<platform::KeyCode> Typing(platform::KeyCode key, const std::string& line) {
    std::vector<platform::KeyCode> script = {key};
    drav_test::TypeEntry(script, line);
    script.push_back(platform::kEscKey);
    return script;
  }

  static constexpr const char* kStart = "SAYINGS.start";
  drav_test::TempFolder folder_{true};
  drav_test::StorageFaults faults_{{}};
  drav_test::KeyedFileWalk walk_{Sayings, faults_, kStart};
};

TEST_F(SayingFormWalk, NewSaying) {
  const Operation add{Typing(platform::kInsKey, "Patience is the companion of wisdom."),
                      BrowseSayings,
                      [](std::span<const std::byte> bytes) {
                        SayingRecord saying{};
                        std::memcpy(&saying, bytes.data(), std::min(bytes.size(), sizeof saying));
                        return saying.NUMBER == kSayings + 1 && saying.LINE1.empty();
                      },
                      false};
  RecordProperty("faults", walk_.Walk(add));
}

TEST_F(SayingFormWalk, ChangedSaying) {
  const Operation change{Typing(platform::kEnterKey, "Changed"), BrowseSayings, nullptr, false};
  RecordProperty("faults", walk_.Walk(change));
}

}  // namespace
}  // namespace drav
