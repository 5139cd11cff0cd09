// Whether the last accept turn was ended by pressing a button with its hot
// key or a click, as opposed to moving on from a field (Enter, Tab, arrows):
// an entry completed that way must not act as if the user had moved on.
#pragma once

#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

inline bool PressingButton() {
  const platform::KeyCode key = platform::last_key_code();
  return platform::alt_key_char(key) != 0 || key == platform::kMouseClickKey;
}

}  // namespace drav
