// The monthly records of DRAVDATA read once into memory, for callers that
// run the model for many base months in a row (the trading history): each
// window is then taken from memory instead of 63 reads of the file.
#pragma once

#include <cstdint>
#include <vector>

#include "forecast/model_window.h"
#include "frame/records.h"

namespace drav {

class MonthlyHistory {
 public:
  // Reads every DRAVDATA record in DRA:K_NUMBER order (opening the file
  // through OpenFileChecked).
  void Read();

  // The records in key order (ascending month number).
  const std::vector<MonthlyRecord>& records() const { return records_; }

  // The highest month number, 0 when there is none.
  int32_t NewestMonth() const { return records_.empty() ? 0 : records_.back().NUMBER; }

  // The record of `month`, or null when it is not stored.
  const MonthlyRecord* Find(int32_t month) const;

  // Number of records at or below `month`: the last of them is
  // records()[count - 1].
  std::size_t CountAtOrBelow(int32_t month) const;

 private:
  std::vector<MonthlyRecord> records_;
};

// The window of the real modes for `month` as LoadForecastData fills it
// (the 63 records at or below the month in key order, then the derived
// series and means), taken from `history`. Files and buffers are not
// touched.
WindowLoad LoadForecastWindow(int32_t month, const MonthlyHistory& history);

}  // namespace drav
