// The record list protocol shared by the lists that show a keyed file in a
// window (monthly data, historical months, what-if months, sayings).
//
// Field 1 of the window is the list, bound to queue() and filled by the
// browse engine from the file in the order of one key; the further fields
// are buttons. The list answers the engine's events: it formats each row,
// acts on the buttons and on Ins, Enter and double clicks in the list, and
// handles an empty file. Ins and the Add button clear the record buffer and
// run the list's form in add mode; Enter, a double click and the Change
// button run it in change mode on the highlighted record, which is first
// made the file's current record again (something run from the list, a
// printout for one, may have walked the file since); a record that cannot be
// read again is reported in the file-error box instead of running the form.
// After the form the focus is back on the list.
//
// On an empty file the Change button is disabled; when the file holds no
// record at all the form starts at once to add the first one, and when it
// adds nothing the list closes.
//
// Every way out goes through Leave(): the Exit button, Esc, an empty file
// whose first form was cancelled, a subclass's own ending, and an
// interrupt of the program (SIGINT, SIGTERM, SIGHUP).
//
// A list is a subclass that declares its window and gives its settings; it
// overrides the hooks it needs and Run() does the rest.
#pragma once

#include <optional>
#include <string>

#include "platform/browse.h"
#include "platform/keyed_file.h"
#include "platform/memory_queue.h"
#include "platform/window.h"

namespace drav {

struct RecordListSetup {
  platform::KeyedFile* file = nullptr;
  platform::KeyIndex key = 0;  // order of the list
  std::size_t row_width = 80;  // characters of a row line
  // Ins in the list adds a record (the historical list has no add).
  bool adds_records = true;
  // Buttons, by the field numbers of the list's window (0: the list has none).
  int add_button = 0;
  int change_button = 0;
  int help_button = 0;
  int exit_button = 0;
  // Help also puts the focus back on the list.
  bool help_refocuses_list = false;
  // Turns that move the focus to another field (Tab, a click, a button's
  // key) go to OnFocusArriving() before anything else.
  bool acts_on_focus_moves = false;
};

class RecordList {
 public:
  // Field 1 of every list window is its list.
  static constexpr int kListField = 1;

  explicit RecordList(RecordListSetup setup);
  virtual ~RecordList() = default;
  RecordList(const RecordList&) = delete;
  RecordList& operator=(const RecordList&) = delete;

  // Runs the list until it is left.
  void Run();

 protected:
  // The list's window: field 1 the list on queue(), then its buttons; Run()
  // builds the window from it.
  virtual platform::WindowTemplate DeclareWindow() = 0;
  // The row line of the record in the buffer (event 1).
  virtual std::string FormatRow() = 0;
  // Opens the list's file; by default through OpenFileChecked.
  virtual void OpenListFile();
  // Lines put at the top of the emptied row queue before the list opens (a
  // heading).
  virtual void AddHeading(platform::MemoryQueue& /*queue*/) {}
  // A record read for the list (event 4); false leaves it out.
  virtual bool AcceptRecord() { return true; }
  // The list's form; it reads its mode from the last key code.
  virtual void RunForm() {}
  // Enter or a double click on the list; by default the form in change mode.
  virtual void OnListChoice() { RunChangeForm(); }
  // A completed field that is none of the common buttons.
  virtual void OnButton(int /*field*/) {}
  // The engine found no record for the list (event 3); by default the
  // empty-file rule above.
  virtual void OnFileEmpty();
  // With acts_on_focus_moves: the focus is about to arrive at `field`, other
  // than the one just completed; true when the hook has dealt with the turn.
  virtual bool OnFocusArriving(int /*field*/) { return false; }
  // Runs last when the list is left.
  virtual void ExitHook() {}

  // For the hooks.
  void RunAddForm();     // clear the buffer, Ins as last key, the form, focus on the list
  void RunChangeForm();  // Enter as last key, highlighted record current, the form, focus
  // Reads the highlighted record again; a failure is shown in the file-error
  // box (and the change form is not run) and gives false.
  [[nodiscard]] bool MakeHighlightedRecordCurrent();
  // The start of the empty-file rule: clear the buffer, redisplay, disable
  // Change, set the file-empty flag (cleared when a row is shown again).
  void MarkFileEmpty();
  void Leave();
  bool leaving() const { return leaving_; }
  platform::Window& window() { return *window_; }  // from the start of Run()
  platform::KeyedFile& file() { return *setup_.file; }
  platform::MemoryQueue& queue() { return queue_; }
  const RecordListSetup& setup() const { return setup_; }

 private:
  void OnFieldCompleted();
  void RunFormAndRefocus();

  RecordListSetup setup_;
  std::optional<platform::Window> window_;
  platform::MemoryQueue queue_;
  platform::BrowseEngine browse_;
  bool browse_begun_ = false;
  bool file_empty_ = false;
  bool leaving_ = false;
};

}  // namespace drav
