#include "maintenance/monthly_data_form.h"

#include <array>
#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/month_numbering.h"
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

// The market values' labels as the form shows them, in screen order.
constexpr std::array<const char*, kMarketValueCount> kMarketValueLabels = {
    "S & P 500 Close",  "Prime Rate", "90 Day Treasury Bill Rate", "30 Year Treasury Bond Rate",
    "S & P 500 Dividend Percentage", "S & P 500 P/E Ratio", "Gold"};

// Copies a value between decimals of different sizes; false when it does
// not fit (nothing changed).
template <class To, class From>
bool CopyDecimal(To& to, const From& from) {
  return to.store_scaled(from.scaled()) == platform::StoreStatus::ok;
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
    DravData.get_number(current);
    return !(change && ReportFileError("Could not READ Record"));
  }

  void OnPrimed() override { new_month_ = true; }

  void LoadForm() override { LoadPreviousMonths(); }

  void OnEntryField(int field) override {
    if (done_ || field < F::kSp500 || field > F::kUnemp) return;
    platform::Real previous = 0;
    switch (field) {
      case F::kSp500: previous = LastRealData.S_P500.value(); break;
      case F::kPrime: previous = LastRealData.PRIME.value(); break;
      case F::kTBill: previous = LastRealData.TBILL.value(); break;
      case F::kTBond: previous = LastRealData.TBOND.value(); break;
      case F::kDividend: previous = LastRealData.SPDIVM.value(); break;
      case F::kPe: previous = LastRealData.SPPEM.value(); break;
      case F::kGold: previous = LastRealData.GOLD.value(); break;
      case F::kCpi: previous = shown_.x3.CPI.value(); break;
      default: previous = shown_.x3.UNEMP.value(); break;
    }
    switch (JudgeEntry(EntryValue(field), previous)) {
      case EntryVerdict::take_previous:
        TakePrevious(field);
        window().display(field);
        break;
      case EntryVerdict::out_of_range:
        WarnOutOfRange();
        window().select(field == F::kUnemp ? F::kOk : field + 1);
        break;
      case EntryVerdict::accepted:
        break;
    }
  }

  // A month is kept only with all seven market values: a 0 is named in a
  // warning and gets the focus.
  bool OnOk() override {
    if (const auto zero = FirstZeroMarketValue(Dra)) {
      WarningLines.Set(std::string(kMarketValueLabels[static_cast<std::size_t>(*zero)]) +
                           " is 0.",
                       "Every market value of the month is needed:",
                       "type it in, or press Cancel.");
      ShowWarning();
      window().select(F::kSp500 + *zero);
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
    if (!CopyDecimal(lag_cpi, LastRealData.CPI) || !CopyDecimal(lag_unemp, LastRealData.UNEMP)) {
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

  // The value of entry `field` as a real.
  static platform::Real EntryValue(int field) {
    switch (field) {
      case F::kSp500: return Dra.S_P500.value();
      case F::kPrime: return Dra.PRIME.value();
      case F::kTBill: return Dra.TBILL.value();
      case F::kTBond: return Dra.TBOND.value();
      case F::kDividend: return Dra.SPDIVM.value();
      case F::kPe: return Dra.SPPEM.value();
      case F::kGold: return Dra.GOLD.value();
      case F::kCpi: return LastRealData.CPI.value();
      default: return LastRealData.UNEMP.value();
    }
  }

  // Entry `field` takes its previous value (they come from fields of the
  // same size, so they always fit).
  void TakePrevious(int field) {
    switch (field) {
      case F::kSp500: CopyDecimal(Dra.S_P500, LastRealData.S_P500); break;
      case F::kPrime: CopyDecimal(Dra.PRIME, LastRealData.PRIME); break;
      case F::kTBill: CopyDecimal(Dra.TBILL, LastRealData.TBILL); break;
      case F::kTBond: CopyDecimal(Dra.TBOND, LastRealData.TBOND); break;
      case F::kDividend: CopyDecimal(Dra.SPDIVM, LastRealData.SPDIVM); break;
      case F::kPe: CopyDecimal(Dra.SPPEM, LastRealData.SPPEM); break;
      case F::kGold: CopyDecimal(Dra.GOLD, LastRealData.GOLD); break;
      case F::kCpi: CopyDecimal(LastRealData.CPI, shown_.x3.CPI); break;
      default: CopyDecimal(LastRealData.UNEMP, shown_.x3.UNEMP); break;
    }
  }

  void LoadPreviousMonths() {
    if (!new_month_) {
      own_cpi_ = Dra.CPI;
      own_unemp_ = Dra.UNEMP;
    }
    const PreviousMonths months = ReadPreviousMonths(DravData, Dra);
    const MonthlyRecord& x1 = months.x1;
    LastRealData.Clear();
    CopyDecimal(LastRealData.S_P500, x1.S_P500);
    CopyDecimal(LastRealData.PRIME, x1.PRIME);
    CopyDecimal(LastRealData.TBILL, x1.TBILL);
    CopyDecimal(LastRealData.TBOND, x1.TBOND);
    CopyDecimal(LastRealData.SPDIVM, x1.SPDIVM);
    CopyDecimal(LastRealData.SPPEM, x1.SPPEM);
    CopyDecimal(LastRealData.GOLD, x1.GOLD);
    CopyDecimal(LastRealData.CPI, months.x2.CPI);
    CopyDecimal(LastRealData.UNEMP, months.x2.UNEMP);
    shown_.x3 = months.x3;

    Dra.YEAR = MonthYear(Dra.NUMBER);
    shown_.labels = MonthLagLabels(Dra.NUMBER, Dra.YEAR);
    Dra.MON.assign_cut(shown_.labels.stored_name);
  }

  void WarnOutOfRange() {
    platform::beep(800, 16);
    platform::beep(1200, 16);
    shown_.warning1 = platform::center_text("Out of range of Previous month by 10%. You may",
                                            kWarningLineWidth);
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
