// The runtime's message box: a short text in a framed box over the screen,
// waiting for the user to acknowledge it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::size_t kMessageBoxTextLimit = 180;
inline constexpr std::size_t kMessageBoxLineWidth = 45;
inline constexpr std::size_t kMessageBoxMaxLines = 21;  // the screen less frame and button

// The lines the box shows for `text`: the text is cut to 180 characters,
// broken at every CR LF or LF CR pair (and at a lone CR or LF) and every 45
// characters; other control bytes show as blanks. Trailing blank lines are
// dropped, and lines beyond the 21 that fit on the screen.
std::vector<std::string> message_box_lines(std::string_view text);

// Shows the box and waits for Enter, Esc, Space or a click (after an
// interrupt it closes at once); then restores the screen beneath. The last
// key code is left as it was before. Only a key pressed after the box
// appeared answers it (AnswerWait, screen.h).
void message_box(std::string_view text);

}  // namespace platform
