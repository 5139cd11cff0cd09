// The opening windows: WelcomeWindow, which stays open beneath everything
// for the whole run and shows a famous saying, and NoticeWindow, the
// optional opening notice shown over it until a key or a mouse click.
#pragma once

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// The three lines of the saying shown in the welcome window.
struct WelcomeSaying {
  platform::FixedString<62> line1;
  platform::FixedString<62> line2;
  platform::FixedString<62> line3;
};

// Fields of the welcome window, by number.
struct WelcomeField {
  enum Id : int {
    kLine1 = 1,  // the saying's three lines (display, 62 characters each)
    kLine2,
    kLine3,
  };
};

// 24 x 80 at screen row 2, column 1, showing `saying`.
platform::WindowTemplate WelcomeWindow(WelcomeSaying& saying);

// 23 x 71 at screen row 3, column 6; no fields.
const platform::WindowTemplate& NoticeWindow();

// Blanks `saying`, then fills it with a saying drawn at random from the
// SAYINGS records (SAYINGS must be open). No sayings, or no saying with the
// number drawn, leave it blank.
void PickWelcomeSaying(WelcomeSaying& saying);

// Opens NoticeWindow, waits for one key or mouse click (consumed), closes it.
void ShowNotice();

}  // namespace drav
