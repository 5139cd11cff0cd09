// Memory queues: ordered lists of fixed-length text lines held in memory
// (the rows of a list field, the lines of a report being viewed).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MemoryQueue {
 public:
  // Error code and text of an append that finds the queue full.
  static constexpr int kFullError = 8;
  static constexpr const char* kFullErrorText = "Insufficient Memory";

  // Lines of `line_length` characters (bytes); at most `capacity` lines.
  explicit MemoryQueue(std::size_t line_length, std::size_t capacity = 1'000'000)
      : line_length_(line_length), capacity_(capacity) {}

  // Adds a line at the end, padded with blanks or cut to the line length.
  // Returns 0, or kFullError (nothing added) when the queue holds
  // `capacity` lines.
  [[nodiscard]] int append(std::string_view line);

  // Replaces line `index` (0-based) as append would store it.
  void set(std::size_t index, std::string_view line);
  void insert(std::size_t index, std::string_view line);
  void erase(std::size_t index);

  std::size_t count() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  void clear() { lines_.clear(); }

  // Line `index` (0-based), line_length characters.
  const std::string& line(std::size_t index) const { return lines_[index]; }

  // Error code and text of the last append (0 and "" after success).
  int error_code() const { return error_; }
  const char* error_text() const { return error_ ? kFullErrorText : ""; }

 private:
  std::string fit(std::string_view line) const;

  std::size_t line_length_;
  std::size_t capacity_;
  std::vector<std::string> lines_;
  int error_ = 0;
};

}  // namespace platform
