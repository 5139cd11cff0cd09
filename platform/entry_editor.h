// Typing into an entry field: the characters typed so far, the cursor, and
// the rules that keep them within the field's picture.
//
// The editor starts from the variable's value as plain digits (numbers),
// text, pattern slots or a date / time text. The first printable key
// replaces that value; Left/Right/Home/End move, Backspace/Del delete, Ins
// toggles insert and overwrite. A keystroke after which the typing would no
// longer be a value of the picture (too many whole digits or decimals, a
// sign the picture does not allow, a non-digit in a pattern slot, text
// longer than the field) is refused and changes nothing; so is a character
// that no field holds (beyond ASCII, a control character).
#pragma once

#include <cstddef>
#include <string>

#include "platform/field_binding.h"
#include "platform/keys.h"
#include "platform/picture.h"

namespace platform {

class EntryEditor {
 public:
  enum class KeyResult { kIgnored, kEdited, kRefused };

  EntryEditor() = default;
  EntryEditor(const Picture& picture, const FieldVar& var);

  KeyResult key(KeyCode key);

  // Stores the typing into `var`. False (nothing stored) when it is no value
  // of the picture or the variable cannot hold it. An unbound field takes
  // any typing.
  [[nodiscard]] bool commit(FieldVar& var) const;

  // What the field shows while it is being typed into, `width` cells.
  std::string shown(int width) const;
  std::size_t cursor() const { return cursor_; }
  const std::string& typed() const { return buffer_; }

 private:
  bool acceptable(const std::string& buffer) const;

  Picture picture_;
  std::string buffer_;
  std::size_t cursor_ = 0;
  bool fresh_ = true;  // the next printable key replaces the buffer
  bool insert_ = true;
};

}  // namespace platform
