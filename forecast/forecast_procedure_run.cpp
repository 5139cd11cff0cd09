/*
 * Picks the base month, labels it, runs the model and analyses its forecasts, filling the working
 * set or returning a refusal with up to three lines of text. The label is set before the checks
 * because the later warnings name the month. Record buffers carry the state: the base month is
 * whatever the DRAVDATA buffer holds after the read.
 */
#include "forecast/forecast_procedure_run.h"

#include <limits>

#include "forecast/forecast_procedure.h"
#include "forecast/model_globals.h"
#include "forecast/model_run.h"
#include "forecast/model_store.h"
#include "frame/month_numbering.h"
#include "frame/records.h"
#include "platform/fixed_string.h"
#include "platform/real.h"

namespace drav {
namespace {

void SetTitle(std::string_view title) {
  ForecastTitle.assign_cut(platform::center_text(title, 20));
}

// The record with the highest number by its number key into the buffer;
// false when the file holds none.
bool ReadHighest(platform::KeyedFile& file, MonthlyRecord& buffer, platform::KeyIndex key) {
  file.clear();
  // Starting from the largest possible key and stepping back once lands on the highest number,
  // whatever the order of records in the file.
  buffer.NUMBER = std::numeric_limits<int32_t>::max();
  if (file.set_key_at(key) != 0 || file.previous() != 0) {
    file.clear();
    return false;
  }
  return true;
}

std::string MonthLabel(const ForecastWorkingSet& run) {
  return run.ForecastMonthName.str() + " " + std::to_string(run.ForecastYear);
}

PreparedForecast Refuse(std::string line1, std::string line2, std::string line3) {
  return {ForecastPreparation::kRefused, {std::move(line1), std::move(line2), std::move(line3)}};
}

std::string FaultText(const platform::FpFaults& f) {
  // Several flags can be set together; division by zero is named first, and the last text covers
  // whatever remains.
  if (f.divide_by_zero) return "A computation divided by zero.";
  if (f.overflow) return "A figure grew too large to compute.";
  return "A computation had no valid result.";
}

}  // namespace

void SetForecastMonthLabel(ForecastWorkingSet& run, int32_t month_number) {
  run.ForecastYear = static_cast<int16_t>(MonthYear(month_number));
  run.ForecastMonthName.assign_cut(MonthName(month_number));
}

PreparedForecast PrepareForecast(ForecastWorkingSet& run) {
  const int source = ForecastSource;
  if (source == kSourceHistorical) {
    SetTitle("Historical Forecast");
    if (DravData.get_key(DraKNumber) != 0) {
      DravData.clear();
      return {ForecastPreparation::kMonthNotFound, {}};
    }
  } else {
    SetTitle(source == kSourceWhatIf ? "What-If Forecast" : "Current Forecast");
    if (!ReadHighest(DravData, Dra, DraKNumber))
      return Refuse("No forecast can be made:", "the monthly data file holds no month.", "");
  }
  run.BaseMonthNumber = Dra.NUMBER;
  int32_t label_month = Dra.NUMBER;
  if (source == kSourceWhatIf) {
    // Without what-if months the label stays at the base month, so the buffer must not keep an old
    // number.
    if (!ReadHighest(WhatIf, Wha, WhaKNumber)) Wha.NUMBER = 0;
    // Only the label moves: base month 500 with a highest what-if number of 6 is labelled as month
    // 506, while the model still starts from 500.
    label_month += Wha.NUMBER;
  }
  SetForecastMonthLabel(run, label_month);

  const std::string which = "No forecast for " + MonthLabel(run) + ":";
  // Guards the narrowing cast below; a number above 32767 would not survive it.
  if (run.BaseMonthNumber > std::numeric_limits<int16_t>::max())
    return Refuse(which, "its month number is out of range.", "");
  ModelRun model = RunForecastModel(static_cast<int16_t>(run.BaseMonthNumber));
  // Tested before the general window check so that missing real months get their own message with
  // the count found.
  if (model.load.real_months < kWindowRecords)
    return Refuse(which, "the model needs it and the 62 months before,",
                  "but only " + std::to_string(model.load.real_months) + " months were found.");
  if (model.load.short_window()) return Refuse(which, "not every what-if month could be read.", "");
  if (model.faults.any()) return Refuse(which, FaultText(model.faults), "");

  platform::FpFaults faults;
  {
    // The inner block ends this collector before AnalyseForecast sets up its own.
    platform::FpFaultCollector collector;
    // A ratio of 1.03 is stored as 3 %.
    StoreModelDecimal(run.Figures.CpiRateNow,
                      static_cast<platform::Real>(ModelCpiRatio[1]) * 100 - 100);
    faults = collector.faults();
  }
  // Merged, so a fault in the CPI figure refuses the forecast even when the analysis raises none.
  faults |= AnalyseForecast(run.Figures);
  if (faults.any()) return Refuse(which, FaultText(faults), "");
  return {ForecastPreparation::kReady, {}};
}

}  // namespace drav
