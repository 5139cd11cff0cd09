// SETUPS record 1, the settings record, as the settings forms read and
// write it.
//
// A new SETUPS file has no record 1; the form that runs first adds it, with
// every field at its default, so that creating the record never zeroes the
// maxima, switches the notice off or changes where reports go. Every read
// and write is tested: a failed read or add shows its cause in the file-error
// box, a failed write the save-failure warning naming SETUPS.
#pragma once

#include <cstdint>

#include "frame/records.h"

namespace drav {

// Defaults of the settings record's fields. A new record's destination is
// the one in force in this run (PrintDestination).
inline constexpr std::int16_t kDefaultGoldMaximum = 10;
inline constexpr std::int16_t kDefaultStocksMaximum = 100;
inline constexpr std::int16_t kDefaultBondsMaximum = 100;
inline constexpr std::int16_t kDefaultZeroMaximum = 50;
inline constexpr const char* kDefaultOpeningScreen = "Y";

// Puts the four default maxima into `settings`.
void SetDefaultAssetMaxima(SettingsRecord& settings);

// Reads record 1 into Set (the current record from then on); when SETUPS has
// none, adds it holding the defaults. False when it could be neither read
// nor added. SETUPS must be open.
[[nodiscard]] bool ReadOrAddSettingsRecord();

// Reads record 1 into Set again: the stored values replace whatever the
// buffer holds. False when it cannot be read.
[[nodiscard]] bool RereadSettingsRecord();

// Writes Set over record 1, the current record. False when the write fails.
[[nodiscard]] bool WriteSettingsRecord();

}  // namespace drav
