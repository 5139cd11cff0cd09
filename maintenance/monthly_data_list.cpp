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
  MonthlyDataList() : RecordList(MonthlyDataListWindow(), Setup()) {}

 protected:
  std::string FormatRow() override { return MonthlyRowLine(Dra); }

  void RunForm() override { UpdateMonthlyData(); }

  void OnButton(int field) override {
    if (field != kMonthlyListPrintButton) return;
    PrintDataReport();
    window().display();
  }

 private:
  static RecordListSetup Setup() {
    RecordListSetup s;
    s.file = &DravData;
    s.key = DraKRNumber;  // newest month first
    s.row_width = kMonthlyRowWidth;
    s.add_button = kMonthlyListAddButton;
    s.change_button = kMonthlyListChangeButton;
    s.help_button = kMonthlyListHelpButton;
    s.exit_button = kMonthlyListExitButton;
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
