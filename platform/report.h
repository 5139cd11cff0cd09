// Printed reports: structures of texts and bound fields, printed to a device
// with automatic page breaks.
//
// A report is a list of structures, numbered from 1 in the order they are
// added: typically a page header, one or more details and a page footer. A
// structure is a fixed number of lines; each line holds texts and fields at
// columns (counted from 1) or a form feed. A field is bound once, as a
// function that yields its text when the structure is printed (the caller
// formats numbers with its picture); the text is cut or blank-padded to the
// field's width.
//
// Paging (page length in lines, 66 when none is given):
// - the first structure printed on a page starts it: page counter + 1, line
//   counter 0, the page header printed;
// - a detail that no longer fits on the page (lines used + detail lines +
//   footer lines > page length) first finishes the page: blank lines down to
//   the footer's place at the page's bottom, then the footer; then a new page
//   starts. A detail that does not fit even on a fresh page is printed anyway;
// - printing the header structure itself finishes a page in progress and
//   starts a new one; printing the footer structure finishes the page;
// - close finishes the page in progress (the footer of the last page). A
//   report that printed nothing writes nothing.
//
// Output: each line with its trailing blanks dropped and CR LF at its end; a
// form-feed line ends with the form feed (0Ch) instead. Lines are cut at the
// page width.
//
// Errors: the device is opened by name (platform/print_device.h, always for
// appending). A failed open or write is kept as the report's error; after a
// failed write nothing more is written, and close reports it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_device.h"

namespace platform {

class ReportStructure {
 public:
  enum class Role { kHeader, kDetail, kFooter };

  ReportStructure(Role role, int line_count);

  // Fixed text at row, column.
  ReportStructure& text(int row, int column, std::string text);
  // A bound field: `value` is called at each printing of the structure.
  ReportStructure& field(int row, int column, int width, std::function<std::string()> value);
  // The printer control "FORMFEED" on `row`.
  ReportStructure& form_feed(int row);

  Role role() const { return role_; }
  int line_count() const { return line_count_; }

  // The structure's lines as printed now (each cut to `width`, trailing
  // blanks dropped, "\r\n" or "\f" at the end).
  std::string render(int width) const;

 private:
  struct Item {
    int row;
    int column;
    int width;  // 0 for a text: its own length
    std::string text;
    std::function<std::string()> value;
  };
  Role role_;
  int line_count_;
  std::vector<Item> items_;
  std::vector<bool> form_feeds_;
};

class Report {
 public:
  explicit Report(int page_length = 66, int page_width = 80);
  ~Report();  // closes a report still open (as close_on_exit)
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Adds a structure; returns its number (1, 2, ...).
  int add(ReportStructure structure);

  // Opens the device for appending; page and line counting start afresh.
  // False with error() set when the device cannot be opened.
  [[nodiscard]] bool open(std::string_view device_name);
  // Prints structure `number` with the page breaks above. False (and
  // error() set) when the report is not open or the device failed.
  [[nodiscard]] bool print(int number);
  // Finishes the last page and closes the device. False (error() set) when
  // anything written since open failed or the close failed.
  [[nodiscard]] bool close();
  // Closes the report when it is open; does nothing otherwise.
  void close_on_exit();

  bool is_open() const { return device_ != nullptr; }
  int page() const { return page_; }
  int line() const { return line_; }
  const std::string& error() const { return error_; }

 private:
  const ReportStructure* first_with(ReportStructure::Role role) const;
  void start_page();
  void finish_page();
  void emit(const std::string& bytes, int lines);

  int page_length_;
  int page_width_;
  std::vector<ReportStructure> structures_;
  std::unique_ptr<PrintDevice> device_;
  bool page_open_ = false;
  bool failed_ = false;
  int page_ = 0;
  int line_ = 0;
  std::string error_;
};

}  // namespace platform
