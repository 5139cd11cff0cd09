// MainMenuBar, the program's pulldown menu ("Pull Down Menu"): 36 entries
// numbered in table order; the menu reports a choice as the negative of the
// entry's number.
#pragma once

#include <vector>

#include "platform/menu.h"

namespace drav {

// Codes of the entries the menu loop itself acts on.
inline constexpr int kQuitCode = -35;  // "O&K to &Quit?"
inline constexpr int kHelpCode = -36;  // "Help"

// The entries in order: text, level, key and help id.
const std::vector<platform::MenuEntry>& MainMenuBar();

}  // namespace drav
