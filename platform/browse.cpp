/*
 * Runs a paged list over a keyed file as a state machine that hands control back to its caller
 * whenever it needs something done. step() loops over phase_ and sets the next phase before it
 * returns an event, so the following call resumes after the caller's work. plan_fill() describes
 * the page wanted, read_one() fetches its records by key position, and install_page() copies the
 * finished page into positions_ and the queue. Keys and clicks then move the highlight or plan
 * another page. begin() must come first, since step() returns 0 without a window.
 */
#include "platform/browse.h"

#include <algorithm>

#include "platform/screen.h"

namespace platform {

void BrowseEngine::begin(Window& window, int list_field) {
  window_ = &window;
  field_ = list_field;
  window.set_list_owner_scrolls(list_field, true);
  phase_ = Phase::kBegin;
  positions_.clear();
  highlight_pos_.clear();
  highlight_index_ = 0;
  // Makes the next step() count the queue's lines again, so a heading has to be in the queue
  // before that call.
  queue_ = nullptr;
  fixed_lines_ = 0;
}

void BrowseEngine::end() {
  if (window_) window_->set_list_owner_scrolls(field_, false);
  window_ = nullptr;
  phase_ = Phase::kIdle;
}

// Rows left for records under the headings: 12 list rows with 1 heading leave 11. Zero makes the
// read phase finish at once with an empty page.
int BrowseEngine::page_rows() const {
  const int rows = window_->list_rows(field_) - static_cast<int>(fixed_lines_);
  return rows > 0 ? rows : 0;
}

void BrowseEngine::plan_fill(Anchor anchor, std::string anchor_pos, int lead, bool skip_anchor,
                             int highlight_index, std::string highlight_pos) {
  anchor_ = anchor;
  anchor_pos_ = std::move(anchor_pos);
  // An empty position means the file's start to a forward read, so a page anchored on no record
  // becomes one from the first record.
  if (anchor_ == Anchor::kTop && anchor_pos_.empty()) anchor_ = Anchor::kStart;
  lead_ = anchor_ == Anchor::kTop ? lead : 0;
  skip_anchor_ = skip_anchor;
  want_highlight_index_ = highlight_index;
  want_highlight_pos_ = std::move(highlight_pos);
  phase_ = Phase::kRefill;
}

// Reading stages of a page: the lead records before the anchor (read
// backward), the records from the anchor on, then, when the page is not
// full, records before the first one found.
namespace {
enum class Stage { kLead, kForward, kBackFill, kDone };
}  // namespace

// Repositions the file from cursor_pos_ on every call, so the caller may move the file between two
// events without losing the engine's place. False means that nothing more can be read in this
// direction, and step() goes on to the next stage.
bool BrowseEngine::read_one() {
  KeyedFile& f = *file_;
  int rc;
  if (!backward_) {
    if (cursor_pos_.empty()) {
      rc = f.set_key(key_);
      if (rc == 0) rc = f.next();
    } else {
      rc = f.reset_key(key_, cursor_pos_);
      if (rc == 0) rc = f.next();
      // A second read is made only when the first gave the cursor's own record; if that record had
      // been deleted, skipping blindly would lose its successor.
      if (rc == 0 && !include_cursor_ && f.position_key(key_) == cursor_pos_) rc = f.next();
    }
  } else {
    if (cursor_pos_.empty()) {
      f.clear(ClearTo::kHigh);
      rc = f.set_key_at(key_);
      if (rc == 0) rc = f.previous();
    } else {
      rc = f.reset_key(key_, cursor_pos_);
      if (rc == 0) rc = f.previous();
      if (rc == 0 && !include_cursor_ && f.position_key(key_) == cursor_pos_) rc = f.previous();
    }
  }
  include_cursor_ = false;
  if (rc != 0) return false;
  pending_pos_ = f.position_key(key_);
  if (pending_pos_.empty()) return false;  // a record outside the key: nothing to follow
  cursor_pos_ = pending_pos_;
  return true;
}

void BrowseEngine::install_page() {
  positions_ = new_positions_;
  MemoryQueue& q = *queue_;
  while (q.count() > fixed_lines_) q.erase(q.count() - 1);
  // A page is at most the list's rows, far below a queue's capacity.
  for (const std::string& row : new_rows_) static_cast<void>(q.append(row));
  const int count = static_cast<int>(positions_.size());
  int index = std::clamp(want_highlight_index_, 0, count > 0 ? count - 1 : 0);
  // A wanted position found on the page wins over the index. When its record has gone the index
  // stands, which puts the highlight on a neighbour: with D deleted from a full page B C D, the
  // page becomes A B C and index 2 is now C.
  if (!want_highlight_pos_.empty()) {
    auto it = std::find(positions_.begin(), positions_.end(), want_highlight_pos_);
    if (it != positions_.end()) index = static_cast<int>(it - positions_.begin());
  }
  highlight_index_ = index;
  highlight_pos_ = count > 0 ? positions_[index] : std::string();
  window_->set_list_top(field_, 0);
  window_->set_list_current(field_, static_cast<int>(fixed_lines_) + index);
  make_highlight_current();
}

void BrowseEngine::make_highlight_current() {
  if (highlight_pos_.empty()) return;
  // A failed read is left in the file's state (see the header).
  if (file_->reset_key(key_, highlight_pos_) == 0) static_cast<void>(file_->next());
}

// Returns true when plan_fill() has set the phase to kRefill for another page, false when the
// highlight moved within the page or nothing happened. An empty page is left early because front()
// and back() need a row.
bool BrowseEngine::handle_movement(KeyCode key) {
  const int count = static_cast<int>(positions_.size());
  const int rows = page_rows();
  if (count == 0) return false;
  const int idx = highlight_index_;
  auto move_to = [&](int i) {
    highlight_index_ = i;
    highlight_pos_ = positions_[i];
    window_->set_list_current(field_, static_cast<int>(fixed_lines_) + i);
    make_highlight_current();
  };
  switch (key) {
    case kUpKey:
      if (idx > 0) {
        move_to(idx - 1);
        return false;
      }
      plan_fill(Anchor::kTop, positions_.front(), 1, false, 0, "");
      return true;
    case kDownKey:
      if (idx < count - 1) {
        move_to(idx + 1);
        return false;
      }
      // Reading restarts after the top row: with three rows, B C D becomes C D E. When D is the
      // last record only C D are found, the back fill puts B in front again and the page stays as
      // it was.
      plan_fill(Anchor::kTop, positions_.front(), 0, true, rows - 1, "");
      return true;
    case kPgUpKey:
      plan_fill(Anchor::kTop, positions_.front(), rows, false, idx, "");
      page_move_ = PageMove::kUp;
      return true;
    case kPgDnKey:
      // Starts after the bottom row. With nothing there, the back fill begins at that row itself
      // and reads the last page again.
      plan_fill(Anchor::kTop, positions_.back(), 0, true, idx, "");
      page_move_ = PageMove::kDown;
      return true;
    case kHomeKey:
    case kCtrlHomeKey:
    case kCtrlPgUpKey: plan_fill(Anchor::kStart, "", 0, false, 0, ""); return true;
    case kEndKey:
    case kCtrlEndKey:
    case kCtrlPgDnKey: plan_fill(Anchor::kEnd, "", 0, false, rows - 1, ""); return true;
    default: return false;
  }
}

int BrowseEngine::step(KeyedFile& file, MemoryQueue& queue, KeyIndex key) {
  if (!window_) return 0;
  file_ = &file;
  if (queue_ != &queue) {
    queue_ = &queue;
    fixed_lines_ = phase_ == Phase::kBegin ? queue.count() : fixed_lines_;
  }
  key_ = key;
  for (;;) {
    switch (phase_) {
      case Phase::kIdle: return 0;
      case Phase::kBegin:
        plan_fill(Anchor::kStart, "", 0, false, 0, "");
        // Overrides the kRefill that plan_fill() has just set, so the first page asks for the key
        // order once and not a second time by kBrowseSetKeyAgain.
        phase_ = Phase::kFillStart;
        return kBrowseSetKey;
      case Phase::kRefill: phase_ = Phase::kFillStart; return kBrowseSetKeyAgain;
      case Phase::kFillStart: {
        new_positions_.clear();
        new_rows_.clear();
        lead_count_ = 0;
        old_first_ = positions_.empty() ? std::string() : positions_.front();
        old_last_ = positions_.empty() ? std::string() : positions_.back();
        if (lead_ > 0) {
          stage_ = static_cast<int>(Stage::kLead);
          backward_ = true;
          cursor_pos_ = anchor_pos_;
          include_cursor_ = false;
        } else {
          start_forward();
        }
        phase_ = Phase::kRead;
        continue;
      }
      case Phase::kRead: {
        const auto stage = static_cast<Stage>(stage_);
        const bool full = static_cast<int>(new_positions_.size()) >= page_rows();
        if (stage == Stage::kDone || (full && stage != Stage::kLead) || page_rows() == 0) {
          phase_ = Phase::kFillDone;
          continue;
        }
        if (stage == Stage::kLead && (lead_count_ >= lead_ || full)) {
          start_forward();
          continue;
        }
        if (!read_one()) {
          if (stage == Stage::kLead) start_forward();
          else if (stage == Stage::kForward) start_back_fill();
          else stage_ = static_cast<int>(Stage::kDone);
          continue;
        }
        refused_ = false;
        phase_ = Phase::kRecordRead;
        return kBrowseRecordRead;
      }
      case Phase::kRecordRead:
        // A refused record adds no row and no lead count, but the cursor already stands on it, so
        // the next read goes past it.
        if (refused_ || file.pointer_file() == 0) {
          phase_ = Phase::kRead;
          continue;
        }
        row_line.clear();
        phase_ = Phase::kRowWanted;
        return kBrowseRowWanted;
      case Phase::kRowWanted: {
        const auto stage = static_cast<Stage>(stage_);
        if (stage == Stage::kForward) {
          new_positions_.push_back(pending_pos_);
          new_rows_.push_back(row_line);
        } else {
          // Backward reading meets the nearest record first, so each one goes in front: before D
          // come C, then B, giving B C.
          new_positions_.insert(new_positions_.begin(), pending_pos_);
          new_rows_.insert(new_rows_.begin(), row_line);
          if (stage == Stage::kLead) ++lead_count_;
        }
        phase_ = Phase::kRead;
        continue;
      }
      case Phase::kFillDone: {
        // A page move that ends on the same first row had nothing above it, so the highlight goes
        // to the top row instead of keeping its index. PgDn does the same with the last row.
        if (page_move_ == PageMove::kUp && !new_positions_.empty() &&
            new_positions_.front() == old_first_) {
          want_highlight_index_ = 0;
        }
        if (page_move_ == PageMove::kDown && !new_positions_.empty() &&
            new_positions_.back() == old_last_) {
          want_highlight_index_ = static_cast<int>(new_positions_.size()) - 1;
        }
        page_move_ = PageMove::kNone;
        install_page();
        if (!follow_pos_.empty()) {
          // A form added a record: show it, highlighted, once.
          std::string target = std::move(follow_pos_);
          // Cleared before the second fill, so a record that the caller refuses is looked for once
          // and cannot keep the engine reading pages for ever.
          follow_pos_.clear();
          if (std::find(positions_.begin(), positions_.end(), target) == positions_.end()) {
            plan_fill(Anchor::kTop, target, 0, false, 0, target);
            continue;
          }
        }
        phase_ = Phase::kAccept;
        if (positions_.empty()) {
          records_before_ = file.records_file();
          phase_ = Phase::kAfterEmpty;
          return kBrowseEmpty;
        }
        continue;
      }
      case Phase::kAfterEmpty:
        // The caller's form may have added the first record: show it.
        phase_ = file.records_file() != records_before_ ? Phase::kAfterEvent : Phase::kAccept;
        continue;
      case Phase::kAccept: {
        const int completed = window_->accept();
        const KeyCode k = last_key_code();
        if (completed == field_) {
          const int idx = window_->list_current(field_) - static_cast<int>(fixed_lines_);
          const bool on_row = idx >= 0 && idx < static_cast<int>(positions_.size());
          if (k == kMouseClickKey || k == kMouseDoubleClickKey) {
            if (on_row) {
              highlight_index_ = idx;
              highlight_pos_ = positions_[idx];
            }
            window_->set_list_current(field_, static_cast<int>(fixed_lines_) + highlight_index_);
            make_highlight_current();
            // A double click chooses only a record's row, never a heading
            // or a blank row under the last record.
            if (k == kMouseClickKey || !on_row) continue;
          } else if (k != kEnterKey && k != kInsKey && k != kDelKey) {
            handle_movement(k);
            continue;  // a planned fill runs at once (phase kRefill)
          }
        } else if (completed == 0 && !interrupt_requested() && !report_focus_moves_ &&
                   (k != kEscKey || window_->focus_field() != 0)) {
          continue;  // only the focus moved (to a button that completes next turn)
        }
        make_highlight_current();
        records_before_ = file.records_file();
        phase_ = Phase::kAfterEvent;
        return kBrowseFieldCompleted;
      }
      case Phase::kAfterEvent: {
        // The caller has acted on event 2: read the page again, keeping the
        // top row; a record added meanwhile is followed.
        std::string keep = highlight_pos_;
        // Only a larger count is taken as an addition; the record the caller left current is then
        // both highlighted and followed onto its page.
        if (file.records_file() > records_before_) {
          const std::string current = file.position_key(key);
          if (!current.empty()) {
            keep = current;
            follow_pos_ = current;
          }
        }
        plan_fill(Anchor::kTop, positions_.empty() ? std::string() : positions_.front(), 0, false,
                  highlight_index_, keep);
        continue;
      }
    }
  }
}

void BrowseEngine::start_forward() {
  stage_ = static_cast<int>(Stage::kForward);
  backward_ = false;
  // A page from the end has no forward stage and is built wholly by reading backward.
  if (anchor_ == Anchor::kEnd) {
    start_back_fill();
    return;
  }
  cursor_pos_ = anchor_ == Anchor::kStart ? std::string() : anchor_pos_;
  include_cursor_ = !skip_anchor_;
}

// Chooses where backward reading starts: before the first row found, else at the anchor record
// itself, else at the end of the file.
void BrowseEngine::start_back_fill() {
  stage_ = static_cast<int>(Stage::kBackFill);
  backward_ = true;
  if (!new_positions_.empty()) {
    cursor_pos_ = new_positions_.front();
    include_cursor_ = false;
  } else if (anchor_ == Anchor::kTop) {
    cursor_pos_ = anchor_pos_;
    include_cursor_ = true;
  } else {
    cursor_pos_.clear();  // from the end
    include_cursor_ = true;
    if (anchor_ == Anchor::kStart) stage_ = static_cast<int>(Stage::kDone);  // nothing at all
  }
}

}  // namespace platform
