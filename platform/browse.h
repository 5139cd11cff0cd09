// The browse engine: a list field that shows a keyed file in key order, one
// page at a time, read from the file as the user moves.
//
//   BrowseEngine browse;                      // BrowseBegin / BrowseStep / BrowseEnd
//   queue.clear();                            // (a heading line may go first)
//   window.open(); window.display();
//   browse.begin(window);                     // BrowseBegin: list field 1
//   for (;;) {
//     switch (browse.step(file, queue, key)) {   // BrowseStep
//       case kBrowseRowWanted: browse.row_line = row from the record buffer; break;
//       case kBrowseFieldCompleted: act on completed_field_number() and
//                                   last_key_code(); break;
//       case kBrowseEmpty: ...; break;
//       case kBrowseRecordRead: optionally browse.refuse(); break;
//       case kBrowseSetKey: case kBrowseSetKeyAgain: file.set_key(key); break;
//     }
//   }
//   browse.end();                             // BrowseEnd
//
// The queue bound to the list field holds the page: the lines it held when
// the browse began stay at its top (a heading), the rest are the rows of
// the records shown, one record a row. Events of step():
//  1 kBrowseRowWanted: a record has been accepted; its row line is wanted:
//    set row_line from the record buffer.
//  2 kBrowseFieldCompleted: a field other than a plain movement in the list
//    was completed (a button; the list itself by Enter, Ins, Del or a double
//    click, told apart by the last key code), or the turn ended by Esc with
//    no field. The highlighted row's record is then the file's current
//    record and in its record buffer. At the next step the page is read
//    again from the file (a form may have changed it); the highlight stays
//    on its record, or moves to the file's current record when a form has
//    left another one current (a new record), or to its neighbour when the
//    record has gone.
//  3 kBrowseEmpty: the list has no accepted record (an empty file, or every
//    record refused). When the caller has since changed the number of
//    records (a form added the first one), the next step reads the page
//    again and highlights the file's current record; otherwise it runs an
//    accept turn.
//  4 kBrowseRecordRead: a record has been read into the buffer for the list;
//    the caller may refuse it (refuse(), or leave the file without a current
//    record, e.g. get_number(0)): it is then left out and the engine reads on.
//  5 kBrowseSetKey: at the start; 6 kBrowseSetKeyAgain: before every reading
//    of the page: the caller sets the key order (set_key). The engine
//    positions the file itself afterwards.
// Movement: Up and Down move the highlight and scroll by one record at the
// edges, PgUp and PgDn scroll by a page, Home, Ctrl+Home and Ctrl+PgUp jump
// to the first record, End, Ctrl+End and Ctrl+PgDn to the last; a click
// highlights a row. A double click on a record's row chooses it (event 2);
// one on a heading line or a blank row does nothing. The highlighted row's
// record is kept current in the file and its record buffer after every
// movement; when it cannot be read, the file's state holds the failure and
// the record read before stays current.
#pragma once

#include <string>
#include <vector>

#include "platform/keyed_file.h"
#include "platform/memory_queue.h"
#include "platform/window.h"

namespace platform {

enum BrowseEvent : int {
  kBrowseRowWanted = 1,
  kBrowseFieldCompleted = 2,
  kBrowseEmpty = 3,
  kBrowseRecordRead = 4,
  kBrowseSetKey = 5,
  kBrowseSetKeyAgain = 6,
};

class BrowseEngine {
 public:
  // BrowseBegin: starts a browse on list field `list_field` of `window`
  // (which is open and whose list field is bound to the row queue).
  void begin(Window& window, int list_field = 1);

  // BrowseStep: runs the list until the caller must act; returns the event.
  int step(KeyedFile& file, MemoryQueue& queue, KeyIndex key);

  // BrowseEnd: ends the browse; the list field moves by itself again.
  void end();

  // Event 1: the row line of the record just accepted.
  std::string row_line;

  // Event 4: leaves the record just read out of the list.
  void refuse() { refused_ = true; }

  // Off by default. When on, a turn that only moved the focus to another
  // field (Tab, a button's key or a click on it) is reported as event 2 as
  // well, with completed_field_number() 0 and focus_field_number() the field
  // receiving the focus: for a list that acts as the focus arrives.
  void set_report_focus_moves(bool on) { report_focus_moves_ = on; }

  // The highlighted record's key position (empty: none) and the number of
  // records on the page.
  const std::string& highlighted_position() const { return highlight_pos_; }
  int page_count() const { return static_cast<int>(positions_.size()); }

 private:
  enum class Phase {
    kIdle,
    kBegin,
    kRefill,
    kFillStart,
    kRead,
    kRecordRead,
    kRowWanted,
    kFillDone,
    kAccept,
    kAfterEvent,
    kAfterEmpty
  };
  enum class Anchor { kTop, kStart, kEnd };
  enum class PageMove { kNone, kUp, kDown };

  // Starts reading a page: `anchor_pos` (with Anchor::kTop) is where reading
  // forward starts; `lead` records before it come first; with `skip_anchor`
  // the anchor record itself is left out.
  void plan_fill(Anchor anchor, std::string anchor_pos, int lead, bool skip_anchor,
                 int highlight_index, std::string highlight_pos);
  bool read_one();
  void start_forward();
  void start_back_fill();
  void install_page();
  void make_highlight_current();
  bool handle_movement(KeyCode key);
  int page_rows() const;

  Window* window_ = nullptr;
  int field_ = 1;
  KeyedFile* file_ = nullptr;
  MemoryQueue* queue_ = nullptr;
  KeyIndex key_ = 0;
  std::size_t fixed_lines_ = 0;  // heading lines at the top of the queue

  Phase phase_ = Phase::kIdle;
  bool refused_ = false;
  bool report_focus_moves_ = false;

  // The page shown: one key position per row.
  std::vector<std::string> positions_;
  std::string highlight_pos_;
  int highlight_index_ = 0;

  // The page being read.
  Anchor anchor_ = Anchor::kStart;
  std::string anchor_pos_;
  bool skip_anchor_ = false;
  int lead_ = 0;
  int stage_ = 0;                // lead, forward, back fill, done
  bool backward_ = false;        // reading before the first row
  bool include_cursor_ = false;  // the record at cursor_pos_ itself counts
  std::string cursor_pos_;       // position the next read starts from
  std::string pending_pos_;      // position of the record just read
  std::vector<std::string> new_positions_;
  std::vector<std::string> new_rows_;
  int lead_count_ = 0;
  int want_highlight_index_ = 0;
  std::string want_highlight_pos_;
  PageMove page_move_ = PageMove::kNone;
  std::string old_first_, old_last_;
  std::string follow_pos_;  // a record added by a form, to be shown
  int32_t records_before_ = 0;
};

}  // namespace platform
