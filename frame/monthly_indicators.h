// The nine indicators of the monthly record, in one table: for each its
// name, its field of a MonthlyRecord, how the monthly form enters it and
// shows its previous value, and whether it is entered two months late.
//
// Record order: S&P 500, prime, T-bill, T-bond, CPI, unemployment, dividend
// %, P/E, gold. The seven market values (all but CPI and unemployment) in
// record order are the order the monthly screens show them.
//
//   for (const MonthlyIndicator& i : kMonthlyIndicators) total += i.field.scaled(month);
//   LastRealData[Indicator::kCpi]  // tables in record order are indexed by Indicator::Id
#pragma once

#include <array>
#include <cstdint>

#include "frame/records.h"
#include "platform/decimal.h"
#include "platform/field_binding.h"
#include "platform/real.h"

namespace drav {

// The indicators in record order.
struct Indicator {
  enum Id : int { kSp500, kPrime, kTBill, kTBond, kCpi, kUnemp, kDividend, kPe, kGold };
};
inline constexpr int kIndicatorCount = 9;

// A DECIMAL(7,2) or DECIMAL(5,2) field of the monthly record. Values pass as
// hundredths, so copies between the sizes are exact.
class MonthlyField {
 public:
  using Wide = platform::Decimal<7, 2>;
  using Narrow = platform::Decimal<5, 2>;
  constexpr MonthlyField(Wide MonthlyRecord::*wide) : wide_(wide) {}
  constexpr MonthlyField(Narrow MonthlyRecord::*narrow) : narrow_(narrow) {}

  int64_t scaled(const MonthlyRecord& month) const {
    return wide_ ? (month.*wide_).scaled() : (month.*narrow_).scaled();
  }
  platform::Real value(const MonthlyRecord& month) const {
    return wide_ ? (month.*wide_).value() : (month.*narrow_).value();
  }
  // False, and the field unchanged, when `hundredths` needs more digits.
  [[nodiscard]] bool store_scaled(MonthlyRecord& month, int64_t hundredths) const {
    const platform::StoreStatus status =
        wide_ ? (month.*wide_).store_scaled(hundredths) : (month.*narrow_).store_scaled(hundredths);
    return status == platform::StoreStatus::kOk;
  }
  // The field of `month` as the variable of a window field.
  platform::FieldVar var(MonthlyRecord& month) const {
    return wide_ ? platform::FieldVar(month.*wide_) : platform::FieldVar(month.*narrow_);
  }

 private:
  Wide MonthlyRecord::*wide_ = nullptr;
  Narrow MonthlyRecord::*narrow_ = nullptr;
};

struct MonthlyIndicator {
  Indicator::Id id;
  const char* name;  // as the monthly form labels it
  MonthlyField field;
  const char* entry_picture;  // of its entry on the monthly form
  int previous_width;         // characters of the previous value the form shows beside it
  bool lags_two_months;       // CPI and unemployment: entered on the form of the month two later

  // The other seven are the market values of the month.
  constexpr bool market_value() const { return !lags_two_months; }
};

// In record order: kMonthlyIndicators[id].id == id.
inline constexpr std::array<MonthlyIndicator, kIndicatorCount> kMonthlyIndicators = {{
    {Indicator::kSp500, "S & P 500 Close", &MonthlyRecord::S_P500, "n_8.2", 7, false},
    {Indicator::kPrime, "Prime Rate", &MonthlyRecord::PRIME, "n6.2", 5, false},
    {Indicator::kTBill, "90 Day Treasury Bill Rate", &MonthlyRecord::TBILL, "n6.2", 5, false},
    {Indicator::kTBond, "30 Year Treasury Bond Rate", &MonthlyRecord::TBOND, "n6.2", 5, false},
    {Indicator::kCpi, "Consumer Price Index", &MonthlyRecord::CPI, "n6.2", 6, true},
    {Indicator::kUnemp, "Percentage Unemployment", &MonthlyRecord::UNEMP, "n6.2", 5, true},
    {Indicator::kDividend, "S & P 500 Dividend Percentage", &MonthlyRecord::SPDIVM, "n6.2", 5,
     false},
    {Indicator::kPe, "S & P 500 P/E Ratio", &MonthlyRecord::SPPEM, "n6.2", 5, false},
    {Indicator::kGold, "Gold", &MonthlyRecord::GOLD, "n_8.2", 7, false},
}};

inline constexpr int kMarketValueCount = 7;

static_assert([] {
  int market_values = 0;
  for (int i = 0; i < kIndicatorCount; ++i) {
    if (kMonthlyIndicators[i].id != i) return false;
    if (kMonthlyIndicators[i].market_value()) ++market_values;
  }
  return market_values == kMarketValueCount;
}());

}  // namespace drav
