#include "maintenance/what_if_form.h"

#include <string>

#include "forecast/model_globals.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/month_numbering.h"
#include "frame/monthly_indicators.h"
#include "frame/record_form.h"
#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/what_if_real_month.h"
#include "maintenance/what_if_windows.h"
#include "platform/file_errors.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace drav {

namespace {

using F = WhatIfFormField;

// The line of entry `field`, or nullptr for any other field.
const WhatIfFormLine* LineOfEntry(int field) {
  for (const WhatIfFormLine& line : kWhatIfFormLines) {
    if (line.entry == field) return &line;
  }
  return nullptr;
}

// An entry at 0 takes the newest real value of its indicator; true when it
// did. The value comes from a field of the same size, so it always fits.
bool TakeRealValueForZero(const WhatIfFormLine& line) {
  const MonthlyField& field = kMonthlyIndicators[line.indicator].field;
  if (field.scaled(Wha) != 0) return false;
  return field.store_scaled(Wha, LastRealData[line.indicator].scaled());
}

class WhatIfForm : public RecordForm {
 public:
  WhatIfForm() : RecordForm(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override {
    return WhatIfFormWindow(action_line(), newest_);
  }

  void SetNewNumber(std::int32_t number) override {
    Wha.NUMBER = number;
    Wha.RNUMBER = -number;
  }

  void OpenOtherFiles() override { OpenFileChecked(DravData); }

  bool StartTest() override {
    if (!LoadRealMonth()) return false;
    if (platform::last_key_code() == platform::kInsKey && WhatIf.records_file() >= kSeriesLength) {
      WarningLines.Set("No more what-if months can be added:",
                       "the forecast takes at most " + std::to_string(kSeriesLength) + " of them.",
                       "");
      ShowWarning();
      return false;
    }
    return true;
  }

  // SetWhatIfMonth.
  void BeginTurn() override {
    const std::int32_t month = newest_.number + Wha.NUMBER;
    Wha.YEAR = MonthYear(month);
    Wha.MON.assign_cut(MonthName(month));
    window().display();
  }

  void OnEntryField(int field) override {
    const WhatIfFormLine* line = LineOfEntry(field);
    if (line != nullptr && TakeRealValueForZero(*line)) window().display(field);
  }

  int WriteRecord() override {
    for (const WhatIfFormLine& line : kWhatIfFormLines) TakeRealValueForZero(line);
    window().display();
    const int code = RecordForm::WriteRecord();
    // A duplicate key keeps the form open: the real month is read again.
    if (code == platform::file_error::kDuplicateKey && !LoadRealMonth()) Cancel();
    return code;
  }

 private:
  static RecordFormSetup Setup() {
    RecordFormSetup s;
    s.file = &WhatIf;
    s.number_key = WhaKNumber;
    s.action_line_width = 30;
    s.ok_field = F::kOk;
    s.cancel_field = F::kCancel;
    s.help_field = F::kHelp;
    s.duplicate_keys = {{WhaKNumber, "WHA:NUMBER"}, {WhaKRNumber, "WHA:RNUMBER"}};
    s.failure_file_name = "WHATIF";
    s.read_back_primed_record = true;
    return s;
  }

  // LoadLastRealData; false, after a message that says why, when the
  // newest real months cannot be had.
  bool LoadRealMonth() {
    switch (LoadLastRealData(newest_)) {
      case RealMonthLoad::kLoaded: return true;
      case RealMonthLoad::kReadFailed: ReportFileError("Could not READ Record"); return false;
      case RealMonthLoad::kTooFewMonths: break;
    }
    const std::int32_t months = DravData.records_file();
    WarningLines.Set("What-if months need three real months:",
                     months == 0
                         ? "the monthly data file holds none."
                         : "the monthly data file holds only " + std::to_string(months) + ".",
                     "Add them first with Add New Data.");
    ShowWarning();
    return false;
  }

  NewestRealMonth newest_;
};

}  // namespace

void UpdateWhatIfData() {
  WhatIfForm form;
  form.Run();
}

}  // namespace drav
