/*
 * Runs a list window over a keyed file: each turn takes one event from the browse engine and
 * answers it until the leaving flag is set. Completed fields lead to a button's action or to the
 * form, which learns its mode from the last key code, so that code is set just before the form
 * runs. Leaving only sets the flag and ends the browse; the window is closed once the loop has
 * stopped.
 */
#include "frame/record_list.h"

#include "frame/file_guard.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

// The queue takes its width from setup_, since the parameter has been moved from; this needs
// setup_ to stay declared before queue_.
RecordList::RecordList(RecordListSetup setup)
    : setup_(std::move(setup)), queue_(setup_.row_width) {}

void RecordList::Run() {
  browse_.row_line.clear();
  browse_begun_ = false;
  file_empty_ = false;
  leaving_ = false;
  window_.emplace(DeclareWindow());

  OpenListFile();
  queue_.clear();
  AddHeading(queue_);
  window().open();
  window().display();
  browse_.begin(window(), kListField);
  browse_.set_report_focus_moves(setup_.acts_on_focus_moves);
  // Leave() ends the browse only when this is set, so it must follow begin().
  browse_begun_ = true;

  while (!leaving_) {
    if (platform::interrupt_requested()) {
      Leave();
      break;
    }
    switch (browse_.step(file(), queue_, setup_.key)) {
      case platform::kBrowseRowWanted:
        // A row after the empty state means there is a record to change again.
        if (file_empty_) {
          file_empty_ = false;
          if (setup_.change_button != 0) window().enable(setup_.change_button);
        }
        browse_.row_line = FormatRow();
        break;
      case platform::kBrowseFieldCompleted: OnFieldCompleted(); break;
      case platform::kBrowseEmpty: OnFileEmpty(); break;
      case platform::kBrowseRecordRead:
        if (!AcceptRecord()) browse_.refuse();
        break;
      case platform::kBrowseSetKey:
      case platform::kBrowseSetKeyAgain:
        // Fails only on a closed file, where the engine's reads then fail alike.
        static_cast<void>(file().set_key(setup_.key));
        break;
      default: break;
    }
  }
  window().close();
}

void RecordList::OpenListFile() { OpenFileChecked(file()); }

// Field 0 is tested before the buttons, so a button number of 0 (no such button) never matches a
// turn that completed no field.
void RecordList::OnFieldCompleted() {
  const int field = platform::completed_field_number();
  if (setup_.acts_on_focus_moves) {
    const int arriving = platform::focus_field_number();
    if (arriving != field && OnFocusArriving(arriving)) return;
  }
  const platform::KeyCode key = platform::last_key_code();
  if (field == kListField) {
    if (key == platform::kInsKey) {
      if (setup_.adds_records) RunAddForm();
    } else if (key == platform::kEnterKey || key == platform::kMouseDoubleClickKey) {
      OnListChoice();
    }
  } else if (field == 0) {
    // A turn ended by Esc outside the buttons leaves the list like Exit.
    if (key == platform::kEscKey) Leave();
  } else if (field == setup_.add_button && setup_.adds_records) {
    RunAddForm();
  } else if (field == setup_.change_button) {
    RunChangeForm();
  } else if (field == setup_.help_button) {
    platform::push_key(platform::kHelpKey);
    if (setup_.help_refocuses_list) window().select(kListField);
    window().display();
  } else if (field == setup_.exit_button) {
    Leave();
  } else {
    OnButton(field);
  }
}

void RecordList::RunAddForm() {
  file().clear();
  platform::set_last_key_code(platform::kInsKey);
  RunFormAndRefocus();
}

void RecordList::RunChangeForm() {
  // Noted before the record is read again and restored afterwards: a double click stays one, and
  // whatever else led here, such as the Change button, becomes Enter.
  const platform::KeyCode key = platform::last_key_code();
  if (!MakeHighlightedRecordCurrent()) return;
  platform::set_last_key_code(key == platform::kMouseDoubleClickKey ? key : platform::kEnterKey);
  RunFormAndRefocus();
}

bool RecordList::MakeHighlightedRecordCurrent() {
  const std::string position = browse_.highlighted_position();
  // With nothing highlighted no read is tried, and the caller goes on with the buffer as it
  // stands.
  if (position.empty()) return true;
  // ReportFileError tests whichever of RESET and NEXT failed.
  if (file().reset_key(setup_.key, position) == platform::file_error::kNone) {
    static_cast<void>(file().next());
  }
  return !ReportFileError("Could not READ Record");
}

void RecordList::RunFormAndRefocus() {
  RunForm();
  window().select(kListField);
  if (platform::interrupt_requested()) Leave();
}

void RecordList::OnFileEmpty() {
  MarkFileEmpty();
  // No row for the list does not mean no record in the file; if some exist, the focus goes to Add
  // and no form starts by itself.
  if (file().records_file() > 0) {
    if (setup_.add_button != 0) window().select(setup_.add_button);
    return;
  }
  if (!setup_.adds_records) return;
  platform::set_last_key_code(platform::kInsKey);
  RunFormAndRefocus();
  // An interrupt during the form has already left the list.
  if (leaving_) return;
  if (file().position_key(setup_.key).empty()) {
    Leave();
  } else {
    if (setup_.change_button != 0) window().enable(setup_.change_button);
    file_empty_ = false;
  }
}

void RecordList::MarkFileEmpty() {
  file().clear();
  window().display();
  if (setup_.change_button != 0) window().disable(setup_.change_button);
  file_empty_ = true;
}

void RecordList::Leave() {
  // Several paths may ask to leave; once the flag is set, the browse is not ended and the exit
  // hook not run a second time.
  if (leaving_) return;
  if (browse_begun_) {
    browse_.end();
    browse_begun_ = false;
  }
  queue_.clear();
  ExitHook();
  leaving_ = true;
}

}  // namespace drav
