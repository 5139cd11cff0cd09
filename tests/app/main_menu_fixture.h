// The main menu's fixture: fixture SETUPS and SAYINGS files in a fresh
// current directory, the module's start values and the virtual screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "frame/records.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/temp_folder.h"

namespace drav_test {

// What SETUPS record 1 holds.
struct Settings {
  const char* oscreen;
  const char* destination;
};

class MainMenuFixture : public testing::Test {
 protected:
  void SetUp() override { drav::InitModuleDrav(); }
  void TearDown() override {
    for (platform::KeyedFile* file : {&drav::Sayings, &drav::Setups, &drav::WhatIf}) {
      if (file->is_open()) {
        EXPECT_EQ(file->close(), 0);
      }
    }
  }

  void MakeSetups(std::optional<Settings> settings) {
    ASSERT_EQ(drav::Setups.create(), 0);
    if (settings) {
      ASSERT_EQ(drav::Setups.open(), 0);
      drav::Setups.clear();
      drav::Set.OSCREEN.assign_cut(settings->oscreen);
      drav::Set.DESTINATION.assign_cut(settings->destination);
      ASSERT_EQ(drav::Setups.add(), 0);
      ASSERT_EQ(drav::Setups.close(), 0);
    }
    drav::ClearKeyedRecordBuffers();
  }
  void MakeSayings(const std::vector<std::pair<int, std::string>>& sayings) {
    ASSERT_EQ(drav::Sayings.create(), 0);
    ASSERT_EQ(drav::Sayings.open(), 0);
    for (const auto& [number, line] : sayings) {
      drav::Sayings.clear();
      drav::Say.NUMBER = static_cast<std::int16_t>(number);
      drav::Say.LINE1.assign_cut(line);
      drav::Say.LINE2.assign_cut(line + " (2)");
      drav::Say.LINE3.assign_cut(line + " (3)");
      ASSERT_EQ(drav::Sayings.add(), 0);
    }
    ASSERT_EQ(drav::Sayings.close(), 0);
    drav::ClearKeyedRecordBuffers();
  }
  // Quits from the menu bar: Esc opens the Quit menu, Enter chooses its item.
  void Quit() { screen.key(platform::kEscKey).key(platform::kEnterKey); }
  bool Showing(const std::string& text) const {
    return screen.snapshot().find(text) != std::string::npos;
  }
  // Attribute of the last cell of `text` on the screen (0 when not shown):
  // the highlight of an item, whose hot letter has a colour of its own.
  std::uint8_t AttrOf(const std::string& text) const {
    const std::u32string wanted = platform::decode_text(text);
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      const std::u32string cells = platform::decode_text(screen.row(row));
      const auto column = cells.find(wanted);
      if (column != std::u32string::npos)
        return screen.attr_at(row, static_cast<int>(column + wanted.size()));
    }
    return 0;
  }

  TempFolder folder{true};
  platform::VirtualScreen screen;
  platform::ScreenSession session{screen};
};

}  // namespace drav_test
