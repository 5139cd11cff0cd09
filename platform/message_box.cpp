/*
 * Breaks a message into short lines, draws them centred in a framed box with one button, and loops
 * on input until it is acknowledged. The screen and the last key code are saved first and put back
 * on leaving.
 */
#include "platform/message_box.h"

#include "platform/keys.h"
#include "platform/screen.h"

namespace platform {

namespace {

constexpr uint8_t kBoxAttr = 0x4F;  // white on red
constexpr uint8_t kButtonAttr = 0x70;
constexpr const char* kOkCaption = "  Ok  ";

}  // namespace

std::vector<std::string> message_box_lines(std::string_view text) {
  text = text.substr(0, kMessageBoxTextLimit);
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      const char pair = c == '\r' ? '\n' : '\r';
      // A pair counts as one break, but two equal characters as two, so "\n\n" leaves an empty
      // line.
      if (i + 1 < text.size() && text[i + 1] == pair) ++i;
      lines.emplace_back();
      continue;
    }
    // Wraps only when a further character arrives, so a line of exactly 45 followed by a break
    // gives no extra empty line.
    if (lines.back().size() >= kMessageBoxLineWidth) lines.emplace_back();
    const auto b = static_cast<unsigned char>(c);
    lines.back().push_back(b < 0x20 || b == 0x7F ? ' ' : c);
  }
  // Cutting comes before trimming, so blank lines left last by the cut go too; one line always
  // remains.
  if (lines.size() > kMessageBoxMaxLines) lines.resize(kMessageBoxMaxLines);
  while (lines.size() > 1 && lines.back().find_first_not_of(' ') == std::string::npos) {
    lines.pop_back();
  }
  return lines;
}

void message_box(std::string_view text) {
  const std::vector<std::string> lines = message_box_lines(text);
  ScreenBuffer saved = screen_buffer();
  const KeyCode last = last_key_code();
  // Two frame rows, a blank row and the button row: 21 lines make 25, the full screen. One line
  // gives 5 rows, top 11, text on row 12 and the button on row 14.
  const int rows = static_cast<int>(lines.size()) + 4;
  const int columns = static_cast<int>(kMessageBoxLineWidth) + 6;
  const int top = (kScreenRows - rows) / 2 + 1;
  const int left = (kScreenColumns - columns) / 2 + 1;
  ScreenBuffer& b = screen_buffer();
  b.frame(top, left, rows, columns, kBoxAttr, ScreenBuffer::FrameLines::kSingle, true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    b.write(top + 1 + static_cast<int>(i), left + 3, lines[i], kBoxAttr);
  }
  const int button_row = top + rows - 2;
  const int button_col = left + (columns - 6) / 2;
  b.write(button_row, button_col, kOkCaption, kButtonAttr);
  b.set_cursor(1, 1, false);
  AnswerWait answer;
  for (;;) {
    InputEvent e = next_input_event();
    if (e.kind == InputEvent::Kind::kInterrupt) break;
    if (e.kind == InputEvent::Kind::kMouse) {
      if (e.row == button_row && e.column >= button_col && e.column < button_col + 6) break;
      continue;
    }
    if (e.kind == InputEvent::Kind::kKey &&
        (e.key == kEnterKey || e.key == kEscKey || e.key == kSpaceKey || e.key == alt_key('O'))) {
      break;
    }
  }
  set_last_key_code(last);
  screen_buffer() = saved;
}

}  // namespace platform
