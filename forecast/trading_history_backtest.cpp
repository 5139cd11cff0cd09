/*
 * Walks the stored history in six-month steps, running the model at each start month and
 * simulating the holding it recommends. The end value of one period is the start value of the
 * next, so the periods must run in order.
 */
#include "forecast/trading_history_backtest.h"

#include <algorithm>

#include "forecast/model_globals.h"
#include "forecast/model_history.h"
#include "forecast/model_run.h"
#include "frame/records.h"

namespace drav {

int32_t NewestStoredMonth() {
  // The highest possible key lies at or above each stored one, so one step back reaches the newest
  // record.
  DravData.clear(platform::ClearTo::kHigh);
  if (DravData.set_key_at(DraKNumber) != 0 || DravData.previous() != 0) return 0;
  return Dra.NUMBER;
}

namespace {

// Takes months h .. last of a period into `months`; returns the first month
// that is not stored, if any.
std::optional<int32_t> TakePeriodMonths(const MonthlyHistory& history, int32_t h, int32_t last,
                                        PeriodMonths& months) {
  for (int32_t month = h; month <= last; ++month) {
    const MonthlyRecord* record = history.Find(month);
    if (record == nullptr) return month;
    // Element 1 is month h and element 7 is month h + 6.
    PeriodMonth& m = months[month - h + 1];
    m.SP = record->S_P500.value();
    m.TBL = record->TBILL.value();
    m.TB = record->TBOND.value();
    m.DV = record->SPDIVM.value();
    m.G = record->GOLD.value();
  }
  return std::nullopt;
}

}  // namespace

TradingHistoryResult ComputeTradingHistory() {
  TradingHistoryResult result;
  MonthlyHistory history;
  history.Read();
  ForecastSource = kSourceHistorical;
  const int32_t newest = history.NewestMonth();

  double start_value = kTradingStartValue;
  for (int32_t h = kFirstTradingMonth; h <= newest; h += kTradingPeriodMonths) {
    const int32_t period_end = h + kTradingPeriodMonths;
    PeriodMonths months;
    // Seven months are taken, so neighbouring periods share one: 73 to 79, then 79 to 85. Near the
    // end only the stored months are filled.
    if (const auto missing = TakePeriodMonths(history, h, std::min(period_end, newest), months)) {
      result.stop = TradingStop{TradingStop::Cause::kMissingMonth, *missing};
      return result;
    }

    platform::FpFaultCollector collector;
    const ModelRun run = RunForecastModel(h, history);
    if (run.load.short_window()) {
      result.stop = TradingStop{TradingStop::Cause::kShortWindow, h};
      return result;
    }
    TradingPeriodRow row;
    row.start_month = h;
    row.start_value = start_value;
    // Faulty forecasts must not choose an asset.
    if (!run.faults.any()) SimulateTradingPeriod(row, months, period_end <= newest);
    // Tested before the row is added, so a period with a fault leaves no row.
    if (collector.faults().any()) {
      result.stop = TradingStop{TradingStop::Cause::kArithmeticFault, h};
      return result;
    }
    result.TradingPeriod.push_back(row);
    // An unfinished period has no end value, but the loop ends after it.
    start_value = row.end_value;
  }
  return result;
}

}  // namespace drav
