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
#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace drav {

namespace {

using Decimal52 = decltype(MonthlyRecord::CPI);
using Decimal72 = platform::Decimal<7, 2>;

constexpr int kWarningLineWidth = 50;

// The market values' labels as the form shows them, in screen order.
constexpr std::array<const char*, kMarketValueCount> kMarketValueLabels = {
    "S & P 500 Close",  "Prime Rate", "90 Day Treasury Bill Rate", "30 Year Treasury Bond Rate",
    "S & P 500 Dividend Percentage", "S & P 500 P/E Ratio", "Gold"};

// A previous value in `width` characters with two places; a value too wide
// for them keeps its whole digits and gives up places (123.45 in 5 shows as
// "123.5"), so it is never shown as "#####".
std::string PreviousValueText(platform::Real value, int width) {
  for (int places = 2; places >= 0; --places) {
    std::string picture = "N" + std::to_string(width);
    if (places > 0) picture += "." + std::to_string(places);
    std::string text = platform::format_number(value, picture);
    if (text.find('#') == std::string::npos) return text;
  }
  return std::string(static_cast<std::size_t>(width), '#');
}

// Copies a value between decimals of different sizes; false when it does
// not fit (nothing changed).
template <class To, class From>
bool CopyDecimal(To& to, const From& from) {
  return to.store_scaled(from.scaled()) == platform::StoreStatus::ok;
}

class MonthlyDataForm : public RecordForm {
 public:
  MonthlyDataForm() : RecordForm(MonthlyDataFormWindow(), Setup()) {}

 protected:
  void BindFields(platform::Window& w) override {
    w.bind({warning1_, warning2_, action_line(), Dra.S_P500, Dra.PRIME, Dra.TBILL, Dra.TBOND,
            Dra.SPDIVM, Dra.SPPEM, Dra.GOLD, LastRealData.CPI, LastRealData.UNEMP, name_x3_,
            year_x3_, previous_text_[1], previous_text_[2], previous_text_[3],
            previous_text_[4], previous_text_[5], previous_text_[6], name_x1_, year_x1_,
            cpi_x3_text_, unemp_x3_text_, number_x2_, name_x2_, year_x2_, number_x_, name_x_,
            year_x_, previous_text_[0]});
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
    if (done_ || field < kMonthlyFormFirstEntry || field > kMonthlyFormUnempField) return;
    platform::Real previous = 0;
    switch (field) {
      case 4: previous = LastRealData.S_P500.value(); break;
      case 5: previous = LastRealData.PRIME.value(); break;
      case 6: previous = LastRealData.TBILL.value(); break;
      case 7: previous = LastRealData.TBOND.value(); break;
      case 8: previous = LastRealData.SPDIVM.value(); break;
      case 9: previous = LastRealData.SPPEM.value(); break;
      case 10: previous = LastRealData.GOLD.value(); break;
      case 11: previous = cpi_x3_.value(); break;
      default: previous = unemp_x3_.value(); break;
    }
    switch (JudgeEntry(EntryValue(field), previous)) {
      case EntryVerdict::take_previous:
        TakePrevious(field);
        window().display(field);
        break;
      case EntryVerdict::out_of_range:
        WarnOutOfRange();
        window().select(field == kMonthlyFormUnempField ? kMonthlyFormOkField : field + 1);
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
      window().select(kMonthlyFormFirstEntry + *zero);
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
    s.ok_field = kMonthlyFormOkField;
    s.cancel_field = kMonthlyFormCancelField;
    s.help_field = kMonthlyFormHelpField;
    s.duplicate_keys = {{DraKNumber, "DRA:NUMBER"}, {DraKRNumber, "DRA:RNUMBER"}};
    s.failure_file_name = "DRAVDATA";
    s.read_back_primed_record = true;
    return s;
  }

  // The value of entry `field` as a real.
  static platform::Real EntryValue(int field) {
    switch (field) {
      case 4: return Dra.S_P500.value();
      case 5: return Dra.PRIME.value();
      case 6: return Dra.TBILL.value();
      case 7: return Dra.TBOND.value();
      case 8: return Dra.SPDIVM.value();
      case 9: return Dra.SPPEM.value();
      case 10: return Dra.GOLD.value();
      case 11: return LastRealData.CPI.value();
      default: return LastRealData.UNEMP.value();
    }
  }

  // Entry `field` takes its previous value (they come from fields of the
  // same size, so they always fit).
  void TakePrevious(int field) {
    switch (field) {
      case 4: CopyDecimal(Dra.S_P500, LastRealData.S_P500); break;
      case 5: CopyDecimal(Dra.PRIME, LastRealData.PRIME); break;
      case 6: CopyDecimal(Dra.TBILL, LastRealData.TBILL); break;
      case 7: CopyDecimal(Dra.TBOND, LastRealData.TBOND); break;
      case 8: CopyDecimal(Dra.SPDIVM, LastRealData.SPDIVM); break;
      case 9: CopyDecimal(Dra.SPPEM, LastRealData.SPPEM); break;
      case 10: CopyDecimal(Dra.GOLD, LastRealData.GOLD); break;
      case 11: CopyDecimal(LastRealData.CPI, cpi_x3_); break;
      default: CopyDecimal(LastRealData.UNEMP, unemp_x3_); break;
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
    cpi_x3_ = months.x3.CPI;
    unemp_x3_ = months.x3.UNEMP;

    for (int i = 0; i < kMarketValueCount; ++i) {
      const bool wide = i == 0 || i == kMarketValueCount - 1;  // S&P 500 and gold
      previous_text_[static_cast<std::size_t>(i)] =
          PreviousValueText(MarketValue(x1, i), wide ? 7 : 5);
    }
    cpi_x3_text_ = PreviousValueText(cpi_x3_.value(), 6);
    unemp_x3_text_ = PreviousValueText(unemp_x3_.value(), 5);

    Dra.YEAR = MonthYear(Dra.NUMBER);
    const LagLabels labels = MonthLagLabels(Dra.NUMBER, Dra.YEAR);
    Dra.MON.assign_cut(labels.stored_name);
    name_x_ = labels.name_x;
    name_x1_ = labels.name_x1;
    name_x2_ = labels.name_x2;
    name_x3_ = labels.name_x3;
    year_x_ = labels.year_x;
    year_x1_ = labels.year_x1;
    year_x2_ = labels.year_x2;
    year_x3_ = labels.year_x3;
    number_x_ = labels.number_x;
    number_x2_ = labels.number_x2;
  }

  void WarnOutOfRange() {
    platform::beep(800, 16);
    platform::beep(1200, 16);
    warning1_ = platform::center_text("Out of range of Previous month by 10%. You may",
                                      kWarningLineWidth);
    warning2_ = platform::center_text("wish to change this value. Hit a key to continue.",
                                      kWarningLineWidth);
    window().display();
    platform::present_screen();
    platform::wait_for_key_or_click();
    warning1_.clear();
    warning2_.clear();
    window().display();
  }

  bool new_month_ = false;
  bool done_ = false;
  Decimal52 own_cpi_{}, own_unemp_{};
  Decimal52 cpi_x3_{}, unemp_x3_{};

  // Display variables.
  std::string warning1_, warning2_;
  std::array<std::string, kMarketValueCount> previous_text_;  // X - 1, screen order
  std::string cpi_x3_text_, unemp_x3_text_;
  std::string name_x_, name_x1_, name_x2_, name_x3_;
  std::int32_t year_x_ = 0, year_x1_ = 0, year_x2_ = 0, year_x3_ = 0;
  std::int32_t number_x_ = 0, number_x2_ = 0;
};

}  // namespace

void UpdateMonthlyData() {
  MonthlyDataForm form;
  form.Run();
}

}  // namespace drav
