/*
 * Turns a key code into readable text. key_name() tries whole-code matches first, then strips the
 * Ctrl and Shift bits into a prefix and looks up what remains, with hexadecimal as the last
 * resort.
 */
#include "platform/keys.h"

namespace platform {

namespace {

const char* special_name(KeyCode base) {
  switch (base) {
    case kEscKey: return "Esc";
    case kEnterKey: return "Enter";
    case kTabKey: return "Tab";
    case kBackspaceKey: return "Backspace";
    case kHomeKey: return "Home";
    case kEndKey: return "End";
    case kUpKey: return "Up";
    case kDownKey: return "Down";
    case kLeftKey: return "Left";
    case kRightKey: return "Right";
    case kPgUpKey: return "PgUp";
    case kPgDnKey: return "PgDn";
    case kInsKey: return "Ins";
    case kDelKey: return "Del";
    case kOtherCharKey: return "OtherChar";
    default: return nullptr;
  }
}

std::string hex(KeyCode k) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (int shift = 12; shift >= 0; shift -= 4) s.push_back(digits[(k >> shift) & 0xF]);
  return s + "h";
}

}  // namespace

std::string key_name(KeyCode k) {
  if (k == kNoKey) return "none";
  if (is_printable_key(k)) return std::string("'") + static_cast<char>(k) + "'";
  if (char c = alt_key_char(k)) return std::string("Alt+") + c;
  // Mouse codes must be matched before the bits are stripped, since 0FA1h also contains the Ctrl
  // and Shift bits.
  if (k == kMouseClickKey) return "Click";
  if (k == kMouseDoubleClickKey) return "DoubleClick";
  if (is_ctrl_letter_key(k)) {
    return std::string("Ctrl+") + static_cast<char>(k - kCtrlBit);
  }
  std::string prefix;
  KeyCode base = k;
  // 050Ah gives "Ctrl+" and leaves 010Ah, so the name is "Ctrl+PgUp".
  if (base & kCtrlBit) prefix += "Ctrl+", base &= ~kCtrlBit;
  if (base & kShiftBit) prefix += "Shift+", base &= ~kShiftBit;
  if (const char* name = special_name(base)) return prefix + name;
  if (base >= 0x0801 && base <= 0x080C) return prefix + "F" + std::to_string(base - 0x0800);
  // Prints the full code without the prefix, so no bit is lost or shown twice.
  return hex(k);
}

}  // namespace platform
