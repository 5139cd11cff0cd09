// The update form protocol shared by the forms that edit one record of a
// keyed file (monthly data, what-if months, sayings).
//
// A form takes its mode from the last key code when it starts: Ins adds a
// new record, Enter or a list double click changes the record the list left
// in the file's buffer. Asked to add, the form at once adds a record with
// the next free number ("priming") and from then on changes it, so the new
// record is in the file, numbered and zero, for as long as the form is open:
// Ok keeps it (written with PUT) and Cancel deletes it. Completion writes the
// record; a duplicate key names the key in a warning and returns to the
// first field; any other failure, a duplicate that none of the form's keys
// explains included, leaves only Cancel usable.
//
// A form is a subclass that declares its window with its own variables and
// gives its settings; it overrides the hooks it needs and Run() does the
// rest. Esc acts as Cancel. When the program is interrupted (SIGINT,
// SIGTERM, SIGHUP) while the form is open, the form takes its Cancel path
// and ends; the caller then ends the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyed_file.h"
#include "platform/window.h"

namespace drav {

struct RecordFormSetup {
  // Names a key in the duplicate-key warning ("DRA:NUMBER").
  struct KeyName {
    platform::KeyIndex key;
    std::string name;
  };

  platform::KeyedFile* file = nullptr;
  // The key on the record number that priming searches for the highest.
  platform::KeyIndex number_key = 0;
  // Width of the action line ("Record will be added" centred in it).
  int action_line_width = 30;
  // Buttons, by the field numbers of the form's window (0: the form has none).
  int ok_field = 0;
  int cancel_field = 0;
  int help_field = 0;
  // Unique keys in declaration order, as the duplicate-key warning names them.
  std::vector<KeyName> duplicate_keys;
  // The file as the save-failure warning spells it ("DRAVDATA", "sayings").
  std::string failure_file_name;
  // Priming reads the added record back (HOLD 4 s, then NEXT).
  bool read_back_primed_record = true;
  // Priming tests DUPLICATE on the number key before its ADD.
  bool test_duplicate_before_add = false;
  // Esc cancels only when the turn completed a field.
  bool esc_needs_completed_field = false;
};

class RecordForm {
 public:
  // Mode of the form: fixed at entry; add becomes change once primed.
  enum class Mode { kNone = 0, kAdd = 1, kChange = 2 };

  // Bounded retry of priming's ADD when another record took the number.
  static constexpr int kPrimeAttempts = 5;

  explicit RecordForm(RecordFormSetup setup);
  virtual ~RecordForm() = default;
  RecordForm(const RecordForm&) = delete;
  RecordForm& operator=(const RecordForm&) = delete;

  // Runs the form once, in the mode given by the last key code.
  void Run();

 protected:
  // The form's window, its fields bound to the form's variables
  // (action_line() is the action line's); Run() builds the window from it.
  virtual platform::WindowTemplate DeclareWindow() = 0;
  // Puts a primed record's number (and reverse number) into the buffer.
  virtual void SetNewNumber(std::int32_t number) = 0;
  // Opens further files the form reads (its own file is opened by Run).
  virtual void OpenOtherFiles() {}
  // Runs before the mode is chosen; false leaves the form before it opens.
  virtual bool StartTest() { return true; }
  // After priming has added the new record.
  virtual void OnPrimed() {}
  // After the window has opened, before every field is displayed.
  virtual void LoadForm() {}
  // At the start of every turn of the form's loop, before completion.
  virtual void BeginTurn() {}
  // An entry field has been completed.
  virtual void OnEntryField(int /*field*/) {}
  // Ok pressed; true lets the next turn complete the form.
  virtual bool OnOk() { return true; }
  // A completed field that is none of the above (display fields, own buttons).
  virtual void OnOtherField(int /*field*/) {}
  // Completion's writes; returns the error code of the write that failed (0
  // for success). By default ADD in add mode, PUT in change mode.
  virtual int WriteRecord();
  // Cancel; by default deletes a primed record, then leaves.
  virtual void Cancel();

  // For the hooks (the window exists from the start of Run()).
  platform::Window& window() { return *window_; }
  platform::KeyedFile& file() { return *setup_.file; }
  const RecordFormSetup& setup() const { return setup_; }
  Mode mode() const { return mode_; }
  bool primed() const { return primed_; }
  std::string& action_line() { return action_line_; }
  // The form ends after the current hook returns.
  void Leave() { leaving_ = true; }
  bool leaving() const { return leaving_; }
  // Reads the primed record back by its position and deletes it, reporting
  // a failure in the file-error box.
  void DeletePrimedRecord();

 private:
  bool PrimeNewRecord();
  void Complete();
  // Warns of each key the buffer would duplicate; false when there is none.
  bool ReportDuplicateKeys();
  void ReportSaveFailure(int code);

  RecordFormSetup setup_;
  std::optional<platform::Window> window_;
  std::string action_line_;
  Mode mode_ = Mode::kNone;
  bool primed_ = false;
  std::string primed_position_;
  bool leaving_ = false;
};

}  // namespace drav
