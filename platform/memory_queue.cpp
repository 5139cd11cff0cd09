/*
 * Keeps a list of lines of equal length: append(), set() and insert() pass their text through
 * fit(), which cuts or pads it.
 */
#include "platform/memory_queue.h"

namespace platform {

// With a length of 4, "abcdef" becomes "abcd" and "ab" gains two blanks.
std::string MemoryQueue::fit(std::string_view line) const {
  std::string s(line.substr(0, line_length_));
  s.resize(line_length_, ' ');
  return s;
}

int MemoryQueue::append(std::string_view line) {
  if (lines_.size() >= capacity_) return error_ = kFullError;
  lines_.push_back(fit(line));
  return error_ = 0;
}

void MemoryQueue::set(std::size_t index, std::string_view line) {
  if (index < lines_.size()) lines_[index] = fit(line);
}

void MemoryQueue::insert(std::size_t index, std::string_view line) {
  // An index past the end adds the line last.
  if (index > lines_.size()) index = lines_.size();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), fit(line));
}

void MemoryQueue::erase(std::size_t index) {
  if (index < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace platform
