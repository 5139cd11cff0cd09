/*
 * Runs the list of what-if months and, from it, the what-if forecast. BrowseWhatIfData opens and
 * empties WhatIf before it runs a WhatIfList; RecordList then drives the rows and the form, both
 * of which work on the Wha buffer. The months survive leaving by View Forecast but are emptied on
 * Exit.
 */
#include "maintenance/what_if_list.h"

#include <string>

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "frame/file_guard.h"
#include "frame/record_list.h"
#include "frame/records.h"
#include "maintenance/what_if_form.h"
#include "maintenance/what_if_row_line.h"
#include "maintenance/what_if_windows.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

// Empties WHATIF; false after the file-error box when that failed.
bool EmptyWhatIf() {
  if (WhatIf.empty() == platform::file_error::kNone) return true;
  ReportFileError("Could not EMPTY File");
  return false;
}

class WhatIfList : public RecordList {
 public:
  WhatIfList() : RecordList(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override { return WhatIfListWindow(queue()); }

  std::string FormatRow() override { return WhatIfRowLine(Wha); }

  void RunForm() override { UpdateWhatIfData(); }

  void OnButton(int field) override {
    if (field == WhatIfListField::kExit) {
      // The list closes even if emptying fails, as the error has been shown and the next opening
      // empties the file again.
      EmptyWhatIf();
      Leave();
    } else if (field == WhatIfListField::kViewForecast) {
      // Both globals are set before ComputeForecast runs, so that the forecast starts with the
      // what-if source and no destination chosen.
      ForecastSource = kSourceWhatIf;
      DestinationChosen = 0;
      ComputeForecast();
      Leave();
    }
  }

 private:
  static RecordListSetup Setup() {
    RecordListSetup s;
    s.file = &WhatIf;
    s.key = WhaKNumber;  // what-if month 1 first
    s.row_width = kWhatIfRowWidth;
    s.add_button = WhatIfListField::kAddRecord;
    s.change_button = WhatIfListField::kChange;
    s.help_button = WhatIfListField::kHelp;
    // Exit is the list's own button: it empties WHATIF first.
    return s;
  }
};

}  // namespace

void BrowseWhatIfData() {
  OpenFileChecked(WhatIf);
  // Months kept by an earlier View Forecast are dropped here; if that fails, the list does not
  // open over them.
  if (!EmptyWhatIf()) return;
  WhatIfList list;
  list.Run();
}

}  // namespace drav
