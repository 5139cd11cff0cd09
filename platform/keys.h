// The runtime's key codes: the one table of them.
//
// A key code is a 16-bit number:
//  - 0020h-007Eh: a typed printable character (its ASCII code);
//  - 0100h-01FFh: a special key (Esc, Enter, arrows, ...);
//  - 0800h-080Ch: the function keys F1-F12 (F1, 0801h, is the help key);
//  - modifiers add bits: Shift 0200h, Ctrl 0400h to a special or function
//    key (Shift+Tab 0302h, Ctrl+PgUp 050Ah); Alt+letter and Alt+digit are
//    1000h plus the upper-case letter or the digit (Alt+D 1044h, Alt+1 1031h);
//  - 0FA0h-0FAFh: mouse actions as they appear as a key code (a double click
//    on a list row is 0FA2h).
// 0 means "no key".
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using KeyCode = uint16_t;

inline constexpr KeyCode kNoKey = 0;

inline constexpr KeyCode kShiftBit = 0x0200;
inline constexpr KeyCode kCtrlBit = 0x0400;
inline constexpr KeyCode kAltBase = 0x1000;

// Special keys.
inline constexpr KeyCode kEscKey = 0x0100;
inline constexpr KeyCode kEnterKey = 0x0101;
inline constexpr KeyCode kTabKey = 0x0102;
inline constexpr KeyCode kBackspaceKey = 0x0103;
inline constexpr KeyCode kHomeKey = 0x0104;
inline constexpr KeyCode kEndKey = 0x0105;
inline constexpr KeyCode kUpKey = 0x0106;
inline constexpr KeyCode kDownKey = 0x0107;
inline constexpr KeyCode kLeftKey = 0x0108;
inline constexpr KeyCode kRightKey = 0x0109;
inline constexpr KeyCode kPgUpKey = 0x010A;
inline constexpr KeyCode kPgDnKey = 0x010B;
inline constexpr KeyCode kInsKey = 0x010F;
inline constexpr KeyCode kDelKey = 0x0110;
// A typed character that has no key code: one beyond ASCII, or a control
// character that is no key (NUL, 1Ch-1Fh). Entry fields refuse it.
inline constexpr KeyCode kOtherCharKey = 0x01FF;
inline constexpr KeyCode kSpaceKey = 0x0020;

inline constexpr KeyCode kShiftTabKey = kShiftBit | kTabKey;    // 0302h
inline constexpr KeyCode kCtrlEnterKey = kCtrlBit | kEnterKey;  // 0501h
inline constexpr KeyCode kCtrlHomeKey = kCtrlBit | kHomeKey;    // 0504h
inline constexpr KeyCode kCtrlEndKey = kCtrlBit | kEndKey;      // 0505h
inline constexpr KeyCode kCtrlPgUpKey = kCtrlBit | kPgUpKey;    // 050Ah
inline constexpr KeyCode kCtrlPgDnKey = kCtrlBit | kPgDnKey;    // 050Bh

// Function keys; F1 is the help key.
inline constexpr KeyCode kF1Key = 0x0801;
constexpr KeyCode function_key(int n) { return static_cast<KeyCode>(0x0800 + n); }  // 1..12
inline constexpr KeyCode kHelpKey = kF1Key;

// Mouse actions as key codes: the last key code after a click or double
// click (on a list row, the double click completes the list).
inline constexpr KeyCode kMouseClickKey = 0x0FA1;
inline constexpr KeyCode kMouseDoubleClickKey = 0x0FA2;

// Alt+letter (either case gives the same code) and Alt+digit; kNoKey for
// any other character.
constexpr KeyCode alt_key(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
    return static_cast<KeyCode>(kAltBase + c);
  }
  return kNoKey;
}

// Ctrl+letter (Ctrl+A 0441h ... Ctrl+Z 045Ah).
constexpr KeyCode ctrl_key(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(kCtrlBit + c);
  return kNoKey;
}

// True for a typed printable character.
constexpr bool is_printable_key(KeyCode k) { return k >= 0x20 && k <= 0x7E; }

// True for Ctrl+letter (a control character typed or pasted).
constexpr bool is_ctrl_letter_key(KeyCode k) { return k >= kCtrlBit + 'A' && k <= kCtrlBit + 'Z'; }

// The letter or digit of an Alt key ('A', '1'), or 0.
constexpr char alt_key_char(KeyCode k) {
  if (k >= kAltBase + '0' && k <= kAltBase + '9') return static_cast<char>(k - kAltBase);
  if (k >= kAltBase + 'A' && k <= kAltBase + 'Z') return static_cast<char>(k - kAltBase);
  return 0;
}

// A readable name for messages and test output ("Esc", "Alt+D", "Ctrl+PgUp",
// "'x'", "0FA2h").
std::string key_name(KeyCode k);

}  // namespace platform
