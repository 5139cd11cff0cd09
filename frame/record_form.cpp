/*
 * Runs one form for adding or changing a record: it opens the files, chooses a mode from the last
 * key, shows the window and takes fields in turns until leaving_ is set. PrimeNewRecord can add a
 * numbered record before the user has typed anything; Complete then saves the file buffer over it,
 * while Cancel deletes it again. primed_ and primed_position_ carry that knowledge from one step
 * to the other.
 */
#include "frame/record_form.h"

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "platform/file_errors.h"
#include "platform/fixed_string.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

namespace fe = platform::file_error;

RecordForm::RecordForm(RecordFormSetup setup) : setup_(std::move(setup)) {}

void RecordForm::Run() {
  // Reset for each run: a primed_ left from an earlier run would make Cancel go after that run's
  // record.
  action_line_.clear();
  mode_ = Mode::kNone;
  primed_ = false;
  primed_position_.clear();
  leaving_ = false;
  window_.emplace(DeclareWindow());

  OpenFileChecked(file());
  OpenOtherFiles();
  if (!StartTest() || leaving_) return;

  // Ins adds, and Enter or a double click changes; after another key mode_ stays kNone, which
  // WriteRecord saves with put.
  const platform::KeyCode key = platform::last_key_code();
  const auto width = static_cast<std::size_t>(setup_.action_line_width);
  if (key == platform::kInsKey) {
    mode_ = Mode::kAdd;
    action_line_ = platform::center_text(AddRecordMessage.view(), width);
    file().clear();
    if (!PrimeNewRecord()) return;
  } else if (key == platform::kEnterKey || key == platform::kMouseDoubleClickKey) {
    mode_ = Mode::kChange;
    action_line_ = platform::center_text(ChangeRecordMessage.view(), width);
  }

  window().open();
  LoadForm();
  window().display();

  while (!leaving_) {
    if (platform::interrupt_requested()) {
      Cancel();
      break;
    }
    BeginTurn();
    if (window().selected() == 0) {
      Complete();
      continue;
    }
    const int field = window().accept();
    // Goes back to the test at the top of the loop, where the form is cancelled.
    if (platform::interrupt_requested()) continue;
    if (platform::last_key_code() == platform::kEscKey && field != setup_.cancel_field &&
        (field != 0 || !setup_.esc_needs_completed_field)) {
      // Esc becomes an Enter on the cancel field, so that the form is left through the same branch
      // as that button.
      window().select(setup_.cancel_field);
      platform::push_key(platform::kEnterKey);
    }
    if (field == 0) continue;
    if (field == setup_.ok_field) {
      if (OnOk() && !leaving_) {
        // With field 0 selected, the next turn calls Complete.
        window().select(1);
        window().select(0);
      }
    } else if (field == setup_.cancel_field) {
      Cancel();
    } else if (field == setup_.help_field) {
      platform::push_key(platform::kHelpKey);
    } else if (window().field_kind(field) == platform::FieldKind::kEntry) {
      OnEntryField(field);
    } else {
      OnOtherField(field);
    }
  }
  window().close();
}

bool RecordForm::PrimeNewRecord() {
  const platform::RecordDeclaration& declaration = file().declaration();
  const std::size_t number_field = declaration.keys.at(setup_.number_key).field;
  for (int attempt = 0; attempt < kPrimeAttempts; ++attempt) {
    // With the number field at its highest value, stepping back reaches the highest number in use:
    // 41 gives 42. In an empty file the step returns kRecordNotAvailable and the number stays 1.
    file().clear_field(number_field, platform::ClearTo::kHigh);
    int code = file().set_key_at(setup_.number_key);
    if (code == fe::kNone) code = file().previous();
    std::int32_t number = 1;
    if (code == fe::kNone) {
      number = static_cast<std::int32_t>(
          platform::integer_field_value(declaration, number_field, file().buffer()) + 1);
    } else if (code != fe::kRecordNotAvailable) {
      WarningLines.Set("Unable to READ keyed record", "Cannot continue update....",
                       "Error: " + std::to_string(code) + " " + platform::error_text());
      ShowWarning();
      return false;
    }
    // Wipes the record that previous() read, so its values do not enter the new one; its number
    // had to be taken from the buffer before this.
    file().clear();
    SetNewNumber(number);
    if (setup_.test_duplicate_before_add && file().duplicate(setup_.number_key)) continue;
    // The number may have been added by another user since it was read; the next attempt looks up
    // the highest one anew.
    if (file().add() == fe::kDuplicateKey) continue;
    if (ReportFileError("Record could not be ADDed")) return false;

    primed_ = true;
    primed_position_ = file().position_file();
    // The file is open and the record just added has a position: neither RESET
    // nor HOLD can fail.
    static_cast<void>(file().reset_file(primed_position_));
    if (setup_.read_back_primed_record) {
      static_cast<void>(file().hold(4));
      static_cast<void>(file().next());  // tested by ReportFileError
      if (ReportFileError("Could not READ Record")) return false;
    }
    // The record now exists, so the save has to be a put, not a second add.
    mode_ = Mode::kChange;
    OnPrimed();
    return true;
  }
  // Every number tried was taken meanwhile: a damaged file must not hang the form.
  ShowFileErrorBox("Record could not be ADDed", file().name(), fe::kDuplicateKey,
                   platform::error_text_for(fe::kDuplicateKey));
  return false;
}

void RecordForm::Complete() {
  const int code = WriteRecord();
  if (code == fe::kNone) {
    Leave();
  } else if (code == fe::kDuplicateKey && ReportDuplicateKeys()) {
    // The form stays open for a correction. A duplicate error for which no key in duplicate_keys
    // tests as duplicate goes to ReportSaveFailure instead.
    window().select(1);
    window().display();
  } else {
    ReportSaveFailure(code);
  }
}

int RecordForm::WriteRecord() {
  if (mode_ == Mode::kAdd) return file().add();
  return file().put();
}

bool RecordForm::ReportDuplicateKeys() {
  bool reported = false;
  for (const RecordFormSetup::KeyName& key : setup_.duplicate_keys) {
    if (!file().duplicate(key.key)) continue;
    WarningLines.Set("This record creates a duplicate key entry",
                     "The unique key field(s) are listed below: ", "[ " + key.name + " ]");
    ShowWarning();
    reported = true;
  }
  return reported;
}

void RecordForm::ReportSaveFailure(int code) {
  ShowSaveFailure(mode_ == Mode::kAdd ? SaveOperation::kAdd : SaveOperation::kChange,
                  setup_.failure_file_name, code);
  // Leaves only the cancel field enabled, so the user goes out through Cancel, which also removes
  // a primed record.
  for (int field = 1; field <= window().field_count(); ++field) {
    if (field != setup_.cancel_field) window().disable(field);
  }
  window().select(setup_.cancel_field);
}

void RecordForm::Cancel() {
  if (primed_) DeletePrimedRecord();
  Leave();
}

// Reads the record again at its saved position so that the delete applies to it. If that read
// fails nothing is deleted, and Cancel leaves the form all the same.
void RecordForm::DeletePrimedRecord() {
  // ReportFileError tests whichever of RESET and NEXT failed.
  if (file().reset_file(primed_position_) == fe::kNone) static_cast<void>(file().next());
  if (ReportFileError("Could not READ Record")) return;
  static_cast<void>(file().delete_record());  // tested by ReportFileError
  ReportFileError("Record could not be Deleted");
}

}  // namespace drav
