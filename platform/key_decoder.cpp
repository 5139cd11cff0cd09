#include "platform/key_decoder.h"

#include <cctype>
#include <vector>

namespace platform {

namespace {

constexpr char kEsc = '\x1b';

struct FinalKey {
  char final;
  KeyCode key;
};

// CSI and SS3 sequences ending in a letter: ESC [ A, ESC [ 1;5A, ESC O P ...
constexpr FinalKey kLetterFinals[] = {
    {'A', kUpKey},   {'B', kDownKey},        {'C', kRightKey},       {'D', kLeftKey},
    {'H', kHomeKey}, {'F', kEndKey},         {'Z', kShiftTabKey},    {'M', kEnterKey},
    {'P', kF1Key},   {'Q', function_key(2)}, {'R', function_key(3)}, {'S', function_key(4)},
};

struct NumberKey {
  int number;
  KeyCode key;
};

// CSI n ~ sequences.
constexpr NumberKey kTildeNumbers[] = {
    {1, kHomeKey},         {2, kInsKey},           {3, kDelKey},           {4, kEndKey},
    {5, kPgUpKey},         {6, kPgDnKey},          {7, kHomeKey},          {8, kEndKey},
    {11, kF1Key},          {12, function_key(2)},  {13, function_key(3)},  {14, function_key(4)},
    {15, function_key(5)}, {17, function_key(6)},  {18, function_key(7)},  {19, function_key(8)},
    {20, function_key(9)}, {21, function_key(10)}, {23, function_key(11)}, {24, function_key(12)},
};

// The xterm modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4) applied to a key.
KeyCode with_modifier(KeyCode key, int modifier) {
  if (modifier <= 1) return key;
  const int bits = modifier - 1;
  if (key == kShiftTabKey) return key;
  KeyCode k = key;
  if (bits & 1) k |= kShiftBit;
  if (bits & 4) k |= kCtrlBit;
  return k;  // Alt on a special key is ignored
}

// A single byte that is not part of an escape sequence.
KeyCode plain_byte_key(unsigned char b) {
  switch (b) {
    case '\r': return kEnterKey;
    case '\n': return kCtrlEnterKey;
    case '\t': return kTabKey;
    case 0x08:
    case 0x7F: return kBackspaceKey;
    default: break;
  }
  if (b >= 1 && b <= 26) return ctrl_key(static_cast<char>('A' + b - 1));
  if (b >= 0x20 && b < 0x7F) return b;
  return kOtherCharKey;  // NUL, 1Ch-1Fh
}

// Splits "1;5" into numbers; an empty part counts as 1 (xterm's default).
std::vector<int> parameters(std::string_view text) {
  std::vector<int> out;
  int value = -1;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 100000) value = 100000;
    } else if (c == ';') {
      out.push_back(value < 0 ? 1 : value);
      value = -1;
    }
  }
  out.push_back(value < 0 ? 1 : value);
  return out;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, TimePoint now) {
  if (buffer_.empty()) started_ = now;
  buffer_.append(bytes);
  parse(now, false);
}

void KeyDecoder::expire(TimePoint now) {
  if (!buffer_.empty() && now >= deadline()) parse(now, true);
}

InputEvent KeyDecoder::take_event() {
  InputEvent e = events_.front();
  events_.pop_front();
  return e;
}

void KeyDecoder::parse(TimePoint now, bool timed_out) {
  now_ = now;
  while (!buffer_.empty()) {
    std::size_t used = decode_one(timed_out);
    if (used == 0) return;  // wait for more bytes
    buffer_.erase(0, used);
    started_ = now;
  }
}

std::size_t KeyDecoder::decode_one(bool timed_out) {
  const auto b0 = static_cast<unsigned char>(buffer_[0]);
  if (b0 == kEsc) return decode_escape(timed_out);
  if (b0 >= 0x80) {
    // A UTF-8 character: the lead byte and the continuation bytes its
    // length calls for. Characters beyond ASCII have no key code of their own.
    const std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
    std::size_t n = 1;
    while (n < length && n < buffer_.size() &&
           (static_cast<unsigned char>(buffer_[n]) & 0xC0) == 0x80) {
      ++n;
    }
    if (n < length && n == buffer_.size() && !timed_out) return 0;  // the rest may follow
    events_.push_back(InputEvent::Key(kOtherCharKey));
    return n;
  }
  events_.push_back(InputEvent::Key(plain_byte_key(b0)));
  return 1;
}

std::size_t KeyDecoder::decode_escape(bool timed_out) {
  if (buffer_.size() == 1) {
    if (!timed_out) return 0;
    events_.push_back(InputEvent::Key(kEscKey));
    return 1;
  }
  const char b1 = buffer_[1];
  if (b1 == '[' || b1 == 'O') {
    // CSI or SS3: parameter bytes, then a final byte 40h-7Eh.
    if (b1 == '[' && buffer_.size() >= 3 && buffer_[2] == 'M') {
      // X10 mouse report: ESC [ M b x y, each plus 32.
      if (buffer_.size() < 6) {
        if (!timed_out) return 0;
        return buffer_.size();
      }
      const int button = static_cast<unsigned char>(buffer_[3]) - 32;
      const int column = static_cast<unsigned char>(buffer_[4]) - 32;
      const int row = static_cast<unsigned char>(buffer_[5]) - 32;
      if ((button & 0x43) == 0) mouse_press(row, column);
      else if ((button & 0x43) == 0x40) events_.push_back(InputEvent::Key(kUpKey));
      else if ((button & 0x43) == 0x41) events_.push_back(InputEvent::Key(kDownKey));
      return 6;
    }
    std::size_t i = 2;
    if (b1 == '[' && i < buffer_.size() && buffer_[i] == '[') {
      // Linux console F1-F5: ESC [ [ A..E
      if (buffer_.size() < 4) return timed_out ? buffer_.size() : 0;
      const char f = buffer_[3];
      if (f >= 'A' && f <= 'E') events_.push_back(InputEvent::Key(function_key(f - 'A' + 1)));
      return 4;
    }
    while (i < buffer_.size()) {
      const auto c = static_cast<unsigned char>(buffer_[i]);
      if (c >= 0x40 && c <= 0x7E) break;
      if (c < 0x20 || i > 32) {
        // Not a sequence after all: drop what was read.
        return i;
      }
      ++i;
    }
    if (i >= buffer_.size()) {
      if (!timed_out) return 0;
      // Nothing followed in time: ESC O was Alt+Shift+O; any other
      // unfinished sequence (Alt+[ has no code) is dropped.
      if (b1 == 'O' && buffer_.size() == 2) {
        events_.push_back(InputEvent::Key(alt_key('O')));
        return 2;
      }
      return buffer_.size();
    }
    const char final = buffer_[i];
    std::string_view params(buffer_.data() + 2, i - 2);
    const std::size_t used = i + 1;
    if (!params.empty() && params[0] == '<') {
      // SGR mouse: ESC [ < b ; x ; y M (press) or m (release).
      std::vector<int> p = parameters(params.substr(1));
      if (p.size() >= 3 && final == 'M') {
        const int button = p[0];
        if ((button & 0x63) == 0) mouse_press(p[2], p[1]);
        else if ((button & 0x63) == 0x40) events_.push_back(InputEvent::Key(kUpKey));
        else if ((button & 0x63) == 0x41) events_.push_back(InputEvent::Key(kDownKey));
      }
      return used;
    }
    std::vector<int> p = parameters(params);
    if (final == '~') {
      for (const NumberKey& nk : kTildeNumbers) {
        if (nk.number == p[0]) {
          events_.push_back(InputEvent::Key(with_modifier(nk.key, p.size() > 1 ? p[1] : 1)));
          break;
        }
      }
      return used;
    }
    for (const FinalKey& fk : kLetterFinals) {
      if (fk.final == final) {
        events_.push_back(InputEvent::Key(with_modifier(fk.key, p.size() > 1 ? p[1] : 1)));
        break;
      }
    }
    return used;
  }
  if (b1 == kEsc) {
    // ESC ESC: one Esc; the second may start something of its own.
    events_.push_back(InputEvent::Key(kEscKey));
    return 1;
  }
  // Alt+key: ESC followed by the key.
  const auto c = static_cast<unsigned char>(b1);
  if (std::isalnum(c)) {
    events_.push_back(InputEvent::Key(alt_key(static_cast<char>(c))));
    return 2;
  }
  // ESC before anything else: the Esc key, then that byte on its own.
  events_.push_back(InputEvent::Key(kEscKey));
  return 1;
}

void KeyDecoder::mouse_press(int row, int column) {
  const bool same_cell = row == last_press_row_ && column == last_press_column_;
  const bool in_time = now_ - last_press_time_ <= kDoubleClickTime;
  const bool is_double = same_cell && in_time && !last_was_double_;
  events_.push_back(InputEvent::Click(row, column, is_double));
  last_press_time_ = now_;
  last_press_row_ = row;
  last_press_column_ = column;
  last_was_double_ = is_double;
}

}  // namespace platform
