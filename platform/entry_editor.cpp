/*
 * Edits the text of one entry field between reading a variable and writing it back. The
 * constructor fills the buffer from the variable, key changes it one keystroke at a time, shown
 * renders it and commit parses it into the variable. Checking has two levels: key accepts whatever
 * could still become a valid entry, and commit demands a complete one. The picture's kind picks
 * the rules at every stage, so a new kind needs a case in each switch.
 */
#include "platform/entry_editor.h"

#include "platform/calendar.h"

namespace platform {

namespace {

// "hh:mm" (either part may be short); blank is no time (0).
std::optional<int32_t> parse_time_entry(std::string_view text) {
  // digits restarts at the colon, allowing two per part. "9:5" is 9:05 and gives 3270001, "12" is
  // 12:00, and "930" fails at its third digit. Hours and minutes out of range are left for
  // time_number to refuse.
  int h = 0, m = 0, part = 0, digits = 0;
  bool any = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (c == ':') {
      if (++part > 1) return std::nullopt;
      digits = 0;
      continue;
    }
    if (c < '0' || c > '9' || ++digits > 2) return std::nullopt;
    any = true;
    int& v = part == 0 ? h : m;
    v = v * 10 + (c - '0');
  }
  if (!any) return 0;
  return time_number(h, m, 0);
}

bool only_chars(const std::string& s, std::string_view allowed, std::size_t max) {
  return s.size() <= max && s.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

EntryEditor::EntryEditor(const Picture& picture, const FieldVar& var) : picture_(picture) {
  switch (picture_.kind) {
    case PictureKind::kNumber: {
      const RoundedDecimal r = round_real(var.number(), picture_.places);
      // Zero starts as an empty buffer, which commit reads as 0 again.
      if (r.status == StoreStatus::kOk && r.scaled != 0)
        buffer_ = decimal_text(r.scaled, picture_.places);
      if (static_cast<int>(buffer_.size()) > picture_.width) buffer_.clear();
      break;
    }
    case PictureKind::kText:
      buffer_ = std::string(trim_right(var.text()));
      if (static_cast<int>(buffer_.size()) > picture_.width)
        buffer_.resize(static_cast<std::size_t>(picture_.width));
      break;
    case PictureKind::kPattern: {
      const std::string held = var.text();
      // The buffer keeps only the digits at '#' positions: "12-34" under "##-##" is edited as
      // "1234", and fill_pattern supplies the full text for display and commit.
      for (std::size_t i = 0; i < picture_.pattern.size() && i < held.size(); ++i) {
        if (picture_.pattern[i] == '#' && held[i] >= '0' && held[i] <= '9')
          buffer_.push_back(held[i]);
      }
      break;
    }
    case PictureKind::kDate:
    case PictureKind::kTime: {
      const std::string shown = format_number(var.number(), picture_);
      // Leading blanks would put the typed text out of place; an all-blank date or time leaves the
      // buffer empty.
      const std::size_t first = shown.find_first_not_of(' ');
      if (first != std::string::npos) buffer_ = shown.substr(first);
      break;
    }
  }
  cursor_ = buffer_.size();
}

// Judges a partial entry after a printable key. Deletions are not checked here, so commit must
// cope with whatever they leave.
bool EntryEditor::acceptable(const std::string& buffer) const {
  switch (picture_.kind) {
    case PictureKind::kText: return static_cast<int>(buffer.size()) <= picture_.width;
    case PictureKind::kNumber:
      if (static_cast<int>(buffer.size()) > picture_.width) return false;
      // A lone point or minus is no number yet but has to pass, or ".5" and "-3" could never be
      // typed. The minus needs a picture with a sign.
      if (buffer == ".") return true;
      if (buffer == "-" || buffer == "-.") return picture_.sign;
      return starts_number_entry(buffer, picture_);
    case PictureKind::kPattern: return fill_pattern(buffer, picture_).has_value();
    // Checks characters and length only, so "1/" passes while typing and an impossible date is
    // caught at commit.
    case PictureKind::kDate: return only_chars(buffer, "0123456789/ ", 10);
    case PictureKind::kTime: return only_chars(buffer, "0123456789: ", 5);
  }
  return false;
}

// Works on copies of the buffer and cursor, stored only at the end, so a refused or ignored key
// changes nothing.
EntryEditor::KeyResult EntryEditor::key(KeyCode key) {
  std::string next = buffer_;
  std::size_t cursor = cursor_;
  switch (key) {
    case kLeftKey:
      if (cursor > 0) --cursor;
      break;
    case kRightKey:
      if (cursor < next.size()) ++cursor;
      break;
    case kHomeKey: cursor = 0; break;
    case kEndKey: cursor = next.size(); break;
    case kInsKey:
      insert_ = !insert_;
      fresh_ = false;
      return KeyResult::kEdited;
    case kBackspaceKey:
    case kDelKey:
      // While the value is fresh, either delete key clears all of it, wherever the cursor stands.
      if (fresh_) {
        next.clear();
        cursor = 0;
      } else if (key == kBackspaceKey && cursor > 0) {
        next.erase(--cursor, 1);
      } else if (key == kDelKey && cursor < next.size()) {
        next.erase(cursor, 1);
      }
      break;
    default:
      if (key == kOtherCharKey || is_ctrl_letter_key(key)) return KeyResult::kRefused;
      if (!is_printable_key(key)) return KeyResult::kIgnored;
      // The first printable key replaces the old value instead of adding to it. Moving the cursor
      // first ends the fresh state and keeps the text.
      if (fresh_) {
        next.clear();
        cursor = 0;
      }
      // With "123" and the cursor after the 1, typing 9 gives "1923" when inserting and "193" when
      // overwriting. At the end both append.
      if (insert_ || cursor >= next.size()) next.insert(cursor, 1, static_cast<char>(key));
      else next[cursor] = static_cast<char>(key);
      ++cursor;
      // Returns before fresh_ is cleared, so after a refused first key the next one still replaces
      // the whole value.
      if (!acceptable(next)) return KeyResult::kRefused;
      break;
  }
  fresh_ = false;
  buffer_ = std::move(next);
  cursor_ = cursor;
  return KeyResult::kEdited;
}

bool EntryEditor::commit(FieldVar& var) const {
  // With no variable bound there is nothing to write, and that counts as success.
  if (!var.bound()) return true;
  switch (picture_.kind) {
    case PictureKind::kNumber:
      // Covers the empty buffer and the lone "-" or "." that acceptable lets through; all are
      // stored as 0.
      if (buffer_.find_first_not_of(" -.") == std::string::npos)
        return var.set_scaled(0, picture_.places);
      if (std::optional<int64_t> v = parse_number_entry(buffer_, picture_)) {
        return var.set_scaled(*v, picture_.places);
      }
      return false;
    case PictureKind::kText: return var.set_text(buffer_);
    case PictureKind::kPattern:
      if (std::optional<std::string> held = fill_pattern(buffer_, picture_))
        return var.set_text(*held);
      return false;
    case PictureKind::kDate:
      if (std::optional<int32_t> d = parse_date_text(buffer_)) return var.set_scaled(*d, 0);
      return false;
    case PictureKind::kTime:
      if (std::optional<int32_t> t = parse_time_entry(buffer_)) return var.set_scaled(*t, 0);
      return false;
  }
  return false;
}

std::string EntryEditor::shown(int width) const {
  if (picture_.kind == PictureKind::kPattern) {
    // A filled pattern is returned at its own length, ignoring width. Other kinds, and a pattern
    // that cannot be filled, are padded or cut to width.
    if (std::optional<std::string> held = fill_pattern(buffer_, picture_)) return *held;
  }
  std::string s = buffer_;
  s.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
  return s;
}

}  // namespace platform
