/*
 * Shows the records of Sayings as one-line rows in SayKNumber order and starts the form or the
 * printout from them. BrowseSayings runs a SayingsList, which hands RecordList its file, key and
 * button numbers through Setup and supplies the window, heading, row text and form by overrides.
 * The Say record buffer is shared: rows are formatted from it, and the form and the printout use
 * it too.
 */
#include "maintenance/sayings_list.h"

#include <string>

#include "frame/record_list.h"
#include "frame/records.h"
#include "maintenance/saying_form.h"
#include "maintenance/sayings_printout.h"
#include "maintenance/sayings_windows.h"
#include "platform/picture.h"

namespace drav {

namespace {

class SayingsList : public RecordList {
 public:
  SayingsList() : RecordList(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override { return SayingsListWindow(queue()); }

  void AddHeading(platform::MemoryQueue& queue) override {
    // A fresh queue has room: the append cannot fail.
    static_cast<void>(queue.append(kSayingsHeading));
  }

  std::string FormatRow() override {
    return platform::format_number(Say.NUMBER, "n3") + " " + std::string(Say.LINE1.view());
  }

  void RunForm() override { UpdateSaying(); }

  // Print is the one button handled here, since Setup gives the base class the other four. The
  // window is displayed again after the printout returns.
  void OnButton(int field) override {
    if (field != SayingsListField::kPrint) return;
    PrintSayings();
    window().display();
  }

 private:
  static RecordListSetup Setup() {
    RecordListSetup s;
    s.file = &Sayings;
    s.key = SayKNumber;
    s.row_width = kSayingsRowWidth;
    s.add_button = SayingsListField::kInsert;
    s.change_button = SayingsListField::kChange;
    s.help_button = SayingsListField::kHelp;
    s.exit_button = SayingsListField::kExit;
    return s;
  }
};

}  // namespace

void BrowseSayings() {
  SayingsList list;
  list.Run();
}

}  // namespace drav
