/*
 * Renders structures to lines of text and prints them page by page. print decides from the role
 * and the line counter whether a page must end or begin; start_page and finish_page then add
 * header, padding and footer. Output goes through emit, which moves the line counter and keeps the
 * first write error, so writing to the device directly would upset both. Call open before print,
 * and close to learn whether the writing succeeded.
 */
#include "platform/report.h"

#include <algorithm>

namespace platform {

ReportStructure::ReportStructure(Role role, int line_count)
    : role_(role),
      line_count_(std::max(line_count, 0)),
      form_feeds_(static_cast<size_t>(line_count_), false) {}

ReportStructure& ReportStructure::text(int row, int column, std::string text) {
  items_.push_back({row, column, 0, std::move(text), nullptr});
  return *this;
}

ReportStructure& ReportStructure::field(int row, int column, int width,
                                        std::function<std::string()> value) {
  items_.push_back({row, column, width, {}, std::move(value)});
  return *this;
}

ReportStructure& ReportStructure::form_feed(int row) {
  if (row >= 1 && row <= line_count_) form_feeds_[static_cast<size_t>(row - 1)] = true;
  return *this;
}

std::string ReportStructure::render(int width) const {
  std::vector<std::string> lines(static_cast<size_t>(line_count_),
                                 std::string(static_cast<size_t>(width), ' '));
  for (const Item& item : items_) {
    if (item.row < 1 || item.row > line_count_ || item.column < 1 || item.column > width) continue;
    std::string content = item.value ? item.value() : item.text;
    // A short value is padded so that it blanks out what earlier items left in its columns.
    if (item.value) content.resize(static_cast<size_t>(std::max(item.width, 0)), ' ');
    std::string& line = lines[static_cast<size_t>(item.row - 1)];
    size_t at = static_cast<size_t>(item.column - 1);
    size_t room = line.size() - at;
    line.replace(at, std::min(room, content.size()), content.substr(0, room));
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    // On an all-blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += form_feeds_[i] ? "\f" : "\r\n";
  }
  return out;
}

Report::Report(int page_length, int page_width)
    : page_length_(page_length > 0 ? page_length : 66),
      page_width_(page_width > 0 ? page_width : 80) {}

// May still print the footer, so whatever its bound fields refer to must outlive the report.
Report::~Report() { close_on_exit(); }

int Report::add(ReportStructure structure) {
  structures_.push_back(std::move(structure));
  return static_cast<int>(structures_.size());
}

bool Report::open(std::string_view device_name) {
  // Runs before the resets, because finishing the old page needs its line counter.
  close_on_exit();
  error_.clear();
  failed_ = false;
  page_open_ = false;
  page_ = 0;
  line_ = 0;
  device_ = open_print_device(device_name, error_);
  return device_ != nullptr;
}

const ReportStructure* Report::first_with(ReportStructure::Role role) const {
  for (const ReportStructure& s : structures_)
    if (s.role() == role) return &s;
  return nullptr;
}

void Report::emit(const std::string& bytes, int lines) {
  // Counts even after a failure, so page breaks and page numbers go on as if the lines were
  // written.
  line_ += lines;
  if (failed_ || bytes.empty()) return;
  std::string error;
  if (!device_->write(bytes, error)) {
    failed_ = true;
    error_ = error;
  }
}

void Report::start_page() {
  // Counted before the header is rendered, so a header field bound to page() shows the new page.
  ++page_;
  line_ = 0;
  page_open_ = true;
  if (const ReportStructure* header = first_with(ReportStructure::Role::kHeader))
    emit(header->render(page_width_), header->line_count());
}

void Report::finish_page() {
  const ReportStructure* footer = first_with(ReportStructure::Role::kFooter);
  int footer_lines = footer ? footer->line_count() : 0;
  int blanks = page_length_ - footer_lines - line_;
  if (blanks > 0) {
    std::string padding;
    for (int i = 0; i < blanks; ++i) padding += "\r\n";
    emit(padding, blanks);
  }
  if (footer) emit(footer->render(page_width_), footer_lines);
  page_open_ = false;
}

bool Report::print(int number) {
  if (!device_) {
    error_ = "report not open";
    return false;
  }
  if (number < 1 || number > static_cast<int>(structures_.size())) {
    error_ = "no report structure " + std::to_string(number);
    return false;
  }
  const ReportStructure& s = structures_[static_cast<size_t>(number - 1)];
  switch (s.role()) {
    case ReportStructure::Role::kHeader:
      if (page_open_) finish_page();
      start_page();
      break;
    case ReportStructure::Role::kFooter:
      if (page_open_) finish_page();
      break;
    case ReportStructure::Role::kDetail: {
      const ReportStructure* footer = first_with(ReportStructure::Role::kFooter);
      const ReportStructure* header = first_with(ReportStructure::Role::kHeader);
      int footer_lines = footer ? footer->line_count() : 0;
      int header_lines = header ? header->line_count() : 0;
      if (!page_open_) {
        start_page();
      } else if (line_ + s.line_count() + footer_lines > page_length_ && line_ > header_lines) {
        finish_page();
        start_page();
      }
      emit(s.render(page_width_), s.line_count());
      break;
    }
  }
  return !failed_;
}

bool Report::close() {
  if (!device_) return !failed_;
  if (page_open_) finish_page();
  std::string error;
  bool closed = device_->close(error);
  device_.reset();
  // An earlier write error is kept in preference to the one from closing.
  if (!closed && !failed_) {
    failed_ = true;
    error_ = error;
  }
  return !failed_;
}

void Report::close_on_exit() {
  // The report is being dropped or reopened: no caller is left to hear of a failure.
  if (device_) static_cast<void>(close());
}

}  // namespace platform
