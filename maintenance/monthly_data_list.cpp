/*
 * Adapts the general record list to DRAVDATA: the setup names the file, key and buttons, and the
 * overrides supply the window, the text of a row and the form to run. Run, from the base class,
 * drives them all.
 */
#include "maintenance/monthly_data_list.h"

#include <string>

#include "frame/record_list.h"
#include "frame/records.h"
#include "maintenance/data_printout.h"
#include "maintenance/monthly_data_form.h"
#include "maintenance/monthly_data_windows.h"
#include "maintenance/monthly_row_line.h"

namespace drav {

namespace {

class MonthlyDataList : public RecordList {
 public:
  MonthlyDataList() : RecordList(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override { return MonthlyDataListWindow(queue()); }

  std::string FormatRow() override { return MonthlyRowLine(Dra); }

  void RunForm() override { UpdateMonthlyData(); }

  void OnButton(int field) override {
    // Only Print is handled here; the other buttons are handed to the base class in Setup.
    if (field != MonthlyListField::kPrint) return;
    PrintDataReport();
    window().display();
  }

 private:
  static RecordListSetup Setup() {
    RecordListSetup s;
    s.file = &DravData;
    // This key holds the negated month number, so ascending order puts month 300 (-300) ahead of
    // 299 (-299).
    s.key = DraKRNumber;  // newest month first
    s.row_width = kMonthlyRowWidth;
    s.add_button = MonthlyListField::kAddData;
    s.change_button = MonthlyListField::kChange;
    s.help_button = MonthlyListField::kHelp;
    s.exit_button = MonthlyListField::kExit;
    s.help_refocuses_list = true;
    return s;
  }
};

}  // namespace

void BrowseMonthlyData() {
  MonthlyDataList list;
  list.Run();
}

}  // namespace drav
