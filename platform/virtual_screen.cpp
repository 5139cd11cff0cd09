/*
 * Plays a scripted user and records what the program shows, so the program can run without a
 * terminal. The script methods append steps to script_, and next() takes them from the front,
 * handing out events and running checks on the way. present() keeps the latest frame, which the
 * text methods read, so a check sees the screen as it was last presented before the program asked
 * for input.
 */
#include "platform/virtual_screen.h"

#include "platform/key_decoder.h"

namespace platform {

VirtualScreen& VirtualScreen::key(KeyCode k) {
  script_.emplace_back(InputEvent::Key(k));
  return *this;
}

VirtualScreen& VirtualScreen::keys(std::initializer_list<KeyCode> ks) {
  for (KeyCode k : ks) key(k);
  return *this;
}

// Each byte becomes one key; going through unsigned char keeps bytes from 0x80 up from turning
// negative.
VirtualScreen& VirtualScreen::type(std::string_view text) {
  for (char c : text) key(static_cast<KeyCode>(static_cast<unsigned char>(c)));
  return *this;
}

// Uses a fresh decoder and invented times: after the bytes are fed, it is told that kEscapeDelay
// has passed, so an escape at the end is settled without a real wait.
VirtualScreen& VirtualScreen::paste(std::string_view bytes) {
  KeyDecoder decoder;
  const auto start = std::chrono::steady_clock::time_point{};
  decoder.feed(bytes, start);
  decoder.expire(start + KeyDecoder::kEscapeDelay);
  while (decoder.has_event()) script_.emplace_back(decoder.take_event());
  return *this;
}

VirtualScreen& VirtualScreen::click(int row, int column) {
  script_.emplace_back(InputEvent::Click(row, column));
  return *this;
}

// Two events, the first an ordinary click, so the program has handled a single click before the
// double one arrives.
VirtualScreen& VirtualScreen::double_click(int row, int column) {
  script_.emplace_back(InputEvent::Click(row, column));
  script_.emplace_back(InputEvent::Click(row, column, true));
  return *this;
}

VirtualScreen& VirtualScreen::interrupt(int signal) {
  script_.emplace_back(InputEvent::Interrupt(signal));
  return *this;
}

VirtualScreen& VirtualScreen::resize() {
  script_.emplace_back(InputEvent::Resize());
  return *this;
}

VirtualScreen& VirtualScreen::then(std::function<void()> check) {
  script_.emplace_back(std::move(check));
  return *this;
}

// The check does nothing; its presence is what stops a zero-wait look in next().
VirtualScreen& VirtualScreen::pause() {
  return then([] {});
}

std::string VirtualScreen::row_trimmed(int r) const {
  std::string s = row(r);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Columns are screen cells, not bytes: the characters are gathered first and encoded afterwards.
// Empty when last is less than first.
std::string VirtualScreen::text_at(int r, int first, int last) const {
  std::u32string s;
  for (int c = first; c <= last; ++c) s.push_back(frame_.at(r, c).ch);
  return encode_utf8(s);
}

std::string VirtualScreen::snapshot() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    out += row_trimmed(r);
    if (r < kScreenRows) out += '\n';
  }
  return out;
}

// The comparison must come before frame_ is replaced, since it counts the cells that differ from
// the frame shown before.
void VirtualScreen::present(const ScreenBuffer& frame) {
  ++presents_;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenColumns; ++c) {
      if (frame.at(r, c) != frame_.at(r, c)) ++cells_sent_;
    }
  }
  frame_ = frame;
}

// For type("ab").then(f).key(k), zero-wait calls give a, b and then nothing; a call that may wait
// runs f and returns k in the same call.
std::optional<InputEvent> VirtualScreen::next(std::optional<std::chrono::milliseconds> wait) {
  const bool looking = wait && wait->count() == 0;
  while (!script_.empty()) {
    Step& step = script_.front();
    if (auto* check = std::get_if<std::function<void()>>(&step)) {
      if (looking) return std::nullopt;  // a check waits for a real read
      // The step is taken off the script before it runs, so a check that adds steps, asks for
      // input itself or throws does not meet itself again.
      auto f = std::move(*check);
      script_.pop_front();
      f();
      continue;
    }
    InputEvent e = std::get<InputEvent>(step);
    script_.pop_front();
    return e;
  }
  // Any call with a time limit reports no input at once, without sleeping; only a call without a
  // limit throws.
  if (wait) return std::nullopt;
  throw ScriptExhausted();
}

}  // namespace platform
