// The opening windows: WelcomeWindow, which stays open beneath everything
// for the whole run and shows a famous saying, and NoticeWindow, the
// optional opening notice shown over it until a key or a mouse click.
#pragma once

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// 24 x 80 at screen row 2, column 1; fields 1-3 are the three saying lines
// (display, 62 characters each).
const platform::WindowTemplate& WelcomeWindow();

// 23 x 71 at screen row 3, column 6; no fields.
const platform::WindowTemplate& NoticeWindow();

// The three lines of the saying shown in the welcome window.
struct WelcomeSaying {
  platform::FixedString<62> line1;
  platform::FixedString<62> line2;
  platform::FixedString<62> line3;
};

// Blanks `saying`, then fills it with a saying drawn at random from the
// SAYINGS records (SAYINGS must be open). No sayings, or no saying with the
// number drawn, leave it blank.
void PickWelcomeSaying(WelcomeSaying& saying);

// Opens NoticeWindow, waits for one key or mouse click (consumed), closes it.
void ShowNotice();

}  // namespace drav
