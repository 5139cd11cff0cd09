#include "maintenance/monthly_data_form.h"

#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/leftover_month.h"
#include "frame/month_numbering.h"
#include "frame/monthly_indicators.h"
#include "frame/record_form.h"
#include "frame/records.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/monthly_data_store.h"
#include "maintenance/monthly_data_windows.h"
#include "maintenance/monthly_entry_rule.h"
#include "maintenance/monthly_lag_labels.h"
#include "platform/fixed_string.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace drav {

namespace {

using Decimal52 = decltype(MonthlyRecord::CPI);
using F = MonthlyFormField;

constexpr int kWarningLineWidth = 50;

// Copies a value between decimals of different sizes; false when it does
// not fit (nothing changed).
template <class To, class From>
bool CopyDecimal(To& to, const From& from) {
  return to.store_scaled(from.scaled()) == platform::StoreStatus::kOk;
}

// The line of entry `field`, or nullptr for any other field.
const MonthlyFormLine* LineOfEntry(int field) {
  for (const MonthlyFormLine& line : kMonthlyFormLines) {
    if (line.entry == field) return &line;
  }
  return nullptr;
}

class MonthlyDataForm : public RecordForm {
 public:
  MonthlyDataForm() : RecordForm(Setup()) {}

 protected:
  platform::WindowTemplate DeclareWindow() override {
    return MonthlyDataFormWindow(action_line(), shown_);
  }

  void SetNewNumber(std::int32_t number) override {
    Dra.NUMBER = number;
    Dra.RNUMBER = -number;
  }

  // Removes the leftover of an interrupted new month and reads the current
  // month again.
  bool StartTest() override {
    const std::int32_t current = DravData.pointer_file();
    const std::int32_t removed = RemoveLeftoverMonth(DravData, Dra);
    if (removed != 0) platform::beep(1200, 16);
    const platform::KeyCode key = platform::last_key_code();
    const bool change = key == platform::kEnterKey || key == platform::kMouseDoubleClickKey;
    if (current == 0 || current == removed) return !change;  // nothing left to change
    // Only a change needs the month back; an add clears the buffer.
    static_cast<void>(DravData.get_number(current));
    return !(change && ReportFileError("Could not READ Record"));
  }

  void OnPrimed() override { new_month_ = true; }

  void LoadForm() override { LoadPreviousMonths(); }

  void OnEntryField(int field) override {
    const MonthlyFormLine* line = LineOfEntry(field);
    if (done_ || line == nullptr) return;
    switch (JudgeEntry(EntryValue(*line), PreviousValue(*line))) {
      case EntryVerdict::kTakePrevious:
        TakePrevious(*line);
        window().display(field);
        break;
      case EntryVerdict::kOutOfRange:
        WarnOutOfRange();
        // On to the next entry; after the last one, to Ok.
        window().select(line != &kMonthlyFormLines.back() ? line[1].entry : F::kOk);
        break;
      case EntryVerdict::kAccepted: break;
    }
  }

  // A month is kept only with all seven market values: a 0 is named in a
  // warning and gets the focus.
  bool OnOk() override {
    if (const auto zero = FirstZeroMarketValue(Dra)) {
      // The first seven lines are the market values, in the same order.
      const MonthlyFormLine& line = kMonthlyFormLines[static_cast<std::size_t>(*zero)];
      WarningLines.Set(
          std::string(kMonthlyIndicators[line.indicator].name) + " is 0.",
          "Every market value of the month is needed:", "type it in, or press Cancel.");
      ShowWarning();
      window().select(line.entry);
      return false;
    }
    done_ = true;
    return true;
  }

  int WriteRecord() override {
    Decimal52 own_cpi{}, own_unemp{}, lag_cpi{}, lag_unemp{};
    if (!new_month_) {
      own_cpi = own_cpi_;
      own_unemp = own_unemp_;
    }
    // The entries' picture (n6.2) keeps them within a DECIMAL(5,2).
    if (!CopyDecimal(lag_cpi, LastRealData[Indicator::kCpi]) ||
        !CopyDecimal(lag_unemp, LastRealData[Indicator::kUnemp])) {
      return platform::file_error::kInvalidDataFile;
    }
    const int code = StoreMonthWithLag(DravData, Dra, own_cpi, own_unemp, lag_cpi, lag_unemp);
    if (code == 0) new_month_ = false;
    window().display();
    return code;
  }

 private:
  static RecordFormSetup Setup() {
    RecordFormSetup s;
    s.file = &DravData;
    s.number_key = DraKNumber;
    s.action_line_width = 50;
    s.ok_field = F::kOk;
    s.cancel_field = F::kCancel;
    s.help_field = F::kHelp;
    s.duplicate_keys = {{DraKNumber, "DRA:NUMBER"}, {DraKRNumber, "DRA:RNUMBER"}};
    s.failure_file_name = "DRAVDATA";
    s.read_back_primed_record = true;
    return s;
  }

  // An entry holds X's market value (in Dra) or X - 2's CPI or unemployment
  // (in LastRealData); its previous value is X - 1's market value (in
  // LastRealData) or X - 3's CPI or unemployment.
  platform::Real EntryValue(const MonthlyFormLine& line) const {
    const MonthlyIndicator& indicator = kMonthlyIndicators[line.indicator];
    if (indicator.market_value()) return indicator.field.value(Dra);
    return LastRealData[indicator.id].value();
  }

  platform::Real PreviousValue(const MonthlyFormLine& line) const {
    const MonthlyIndicator& indicator = kMonthlyIndicators[line.indicator];
    if (indicator.market_value()) return LastRealData[indicator.id].value();
    return indicator.field.value(shown_.x3);
  }

  // The entry takes its previous value (it comes from a field of the same
  // size, so it always fits).
  void TakePrevious(const MonthlyFormLine& line) {
    const MonthlyIndicator& indicator = kMonthlyIndicators[line.indicator];
    if (indicator.market_value()) {
      static_cast<void>(indicator.field.store_scaled(Dra, LastRealData[indicator.id].scaled()));
    } else {
      static_cast<void>(LastRealData[indicator.id].store_scaled(indicator.field.scaled(shown_.x3)));
    }
  }

  void LoadPreviousMonths() {
    if (!new_month_) {
      own_cpi_ = Dra.CPI;
      own_unemp_ = Dra.UNEMP;
    }
    const PreviousMonths months = ReadPreviousMonths(DravData, Dra);
    // X - 1's market values, and X - 2's CPI and unemployment.
    for (const MonthlyIndicator& indicator : kMonthlyIndicators) {
      const MonthlyRecord& month = indicator.lags_two_months ? months.x2 : months.x1;
      // Every monthly field fits LastRealData's seven digits.
      static_cast<void>(LastRealData[indicator.id].store_scaled(indicator.field.scaled(month)));
    }
    shown_.x3 = months.x3;

    Dra.YEAR = MonthYear(Dra.NUMBER);
    shown_.labels = MonthLagLabels(Dra.NUMBER, Dra.YEAR);
    Dra.MON.assign_cut(shown_.labels.stored_name);
  }

  void WarnOutOfRange() {
    platform::beep(800, 16);
    platform::beep(1200, 16);
    shown_.warning1 =
        platform::center_text("Out of range of Previous month by 10%. You may", kWarningLineWidth);
    shown_.warning2 = platform::center_text("wish to change this value. Hit a key to continue.",
                                            kWarningLineWidth);
    window().display();
    platform::present_screen();
    platform::wait_for_key_or_click();
    shown_.warning1.clear();
    shown_.warning2.clear();
    window().display();
  }

  bool new_month_ = false;
  bool done_ = false;
  Decimal52 own_cpi_{}, own_unemp_{};  // X's own, kept for a changed month
  MonthlyFormShown shown_;
};

}  // namespace

void UpdateMonthlyData() {
  MonthlyDataForm form;
  form.Run();
}

}  // namespace drav
