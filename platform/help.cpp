/*
 * Looks up a topic in the bracketed help file and shows it in a framed window that scrolls when
 * the text has more lines than fit. read_help_topic returns nullopt both for a file it cannot open
 * and for an unknown id, and show_help then falls back to show_no_help. Both windows save the
 * screen and the last key code and put them back on the way out, so the code that asked for help
 * finds its own state unchanged.
 */
#include "platform/help.h"

#include <algorithm>
#include <fstream>

#include "platform/fixed_string.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace platform {

namespace {

// The help file named at start: state of the help viewer.
std::string g_help_file;

constexpr int kMaxTextRows = 17;  // text rows of the tallest help window
constexpr int kMinTextRows = 3;
constexpr int kHelpColumns = 78;
// Leaves a frame column and a blank column on each side.
constexpr int kTextWidth = kHelpColumns - 4;
constexpr uint8_t kHelpAttr = 0x30;  // black on cyan
constexpr uint8_t kHelpTitleAttr = 0x3F;

// Draws a framed rectangle of blanks.
void draw_box(int top, int left, int rows, int columns, uint8_t attr) {
  screen_buffer().frame(top, left, rows, columns, attr, ScreenBuffer::FrameLines::kDouble, true);
}

void show_no_help() {
  ScreenBuffer saved = screen_buffer();
  const std::string text = "No help is available here. Press any key.";
  const int columns = static_cast<int>(text.size()) + 4;
  const int top = 11;
  const int left = (kScreenColumns - columns) / 2 + 1;
  draw_box(top, left, 3, columns, kHelpAttr);
  screen_buffer().write(top + 1, left + 2, text, kHelpAttr);
  // The key that dismisses the notice must not replace the last key the program had read.
  const KeyCode last = last_key_code();
  wait_for_key_or_click();
  set_last_key_code(last);
  screen_buffer() = saved;
}

}  // namespace

void set_help_file(std::string path) { g_help_file = std::move(path); }
const std::string& help_file() { return g_help_file; }

std::optional<HelpTopic> read_help_topic(const std::string& path, std::string_view help_id) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string_view wanted = trim_right(help_id);
  // Has no value until the id is found, which keeps a topic without lines apart from a missing
  // one.
  std::optional<std::vector<std::string>> topic;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(";;", 0) == 0) continue;
    std::string_view trimmed = trim_right(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
      // The next bracketed line ends the topic, so of two topics with the same id the first is
      // used.
      if (inside) break;
      const std::string_view id = trim_right(trimmed.substr(1, trimmed.size() - 2));
      if (id == wanted) {
        inside = true;
        topic.emplace();
      }
      continue;
    }
    if (inside) topic->push_back(line);
  }
  if (!topic) return std::nullopt;
  while (!topic->empty() && trim_right(topic->back()).empty()) topic->pop_back();
  HelpTopic result;
  auto text = topic->begin();
  // The first line is the heading even when it is blank; show_help then uses the plain title.
  if (text != topic->end()) result.heading = std::string(trim_right(*text++));
  if (text != topic->end() && trim_right(*text).empty()) ++text;
  result.lines.assign(text, topic->end());
  return result;
}

void show_help(std::string_view help_id) {
  std::optional<HelpTopic> topic;
  // A blank id is not looked up, since it would match a line "[]".
  if (!trim_right(help_id).empty()) topic = read_help_topic(g_help_file, help_id);
  if (!topic) {
    show_no_help();
    return;
  }
  const std::vector<std::string>& lines = topic->lines;
  const std::string title = topic->heading.empty() ? " Help " : " Help: " + topic->heading + " ";
  ScreenBuffer saved = screen_buffer();
  const KeyCode last = last_key_code();
  const int count = static_cast<int>(lines.size());
  const int text_rows = std::clamp(count, kMinTextRows, kMaxTextRows);
  const int help_rows = text_rows + 3;  // frame top, footer, frame bottom
  const int top = (kScreenRows - help_rows) / 2 + 1;
  const int left = (kScreenColumns - kHelpColumns) / 2 + 1;
  // The highest first line that still fills the window: 40 lines in 17 rows stop at 23, and a text
  // that fits stays at 0.
  const int last_first = count > text_rows ? count - text_rows : 0;
  int first = 0;
  std::optional<AnswerWait> answer;
  for (;;) {
    ScreenBuffer& b = screen_buffer();
    // Each pass redraws the box, which blanks out text left from the previous scroll position.
    draw_box(top, left, help_rows, kHelpColumns, kHelpAttr);
    b.write(top, left + 2, title.substr(0, kHelpColumns - 4), kHelpTitleAttr);
    for (int i = 0; i < text_rows && first + i < count; ++i) {
      // Decoding comes before the cut, so the width counts characters and a multi-byte one is not
      // split.
      std::u32string cells = decode_text(lines[static_cast<std::size_t>(first + i)]);
      if (cells.size() > static_cast<std::size_t>(kTextWidth)) cells.resize(kTextWidth);
      b.write(top + 1 + i, left + 2, cells, kHelpAttr);
    }
    std::string footer = "Esc: close";
    if (count > text_rows) footer = "Up/Down, PgUp/PgDn: scroll   " + footer;
    b.write(top + help_rows - 2, left + 2, footer, kHelpAttr);
    b.set_cursor(1, 1, false);

    if (!answer) answer.emplace();  // once it is drawn
    InputEvent e = next_input_event();
    if (e.kind == InputEvent::Kind::kInterrupt) break;
    if (e.kind == InputEvent::Kind::kMouse) break;
    if (e.kind != InputEvent::Kind::kKey) continue;
    const KeyCode k = e.key;
    if (k == kEscKey || k == kEnterKey) break;
    if (k == kUpKey) first -= 1;
    else if (k == kDownKey) first += 1;
    else if (k == kPgUpKey) first -= text_rows;
    else if (k == kPgDnKey) first += text_rows;
    else if (k == kHomeKey || k == kCtrlPgUpKey) first = 0;
    else if (k == kEndKey || k == kCtrlPgDnKey) first = last_first;
    // One clamp after the key handling covers every step: PgUp from 5 with 17 rows gives -12, then
    // 0.
    if (first > last_first) first = last_first;
    if (first < 0) first = 0;
  }
  set_last_key_code(last);
  screen_buffer() = saved;
}

}  // namespace platform
