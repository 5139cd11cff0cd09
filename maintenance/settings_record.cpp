/*
 * Reads, creates and writes record 1 of Setups through the shared buffer Set. A form calls
 * ReadOrAddSettingsRecord first, because put writes the current record; each function that returns
 * false has already shown the error.
 */
#include "maintenance/settings_record.h"

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "platform/file_errors.h"

namespace drav {

namespace {

constexpr const char* kSetupsFailureName = "SETUPS";

}  // namespace

void SetDefaultAssetMaxima(SettingsRecord& settings) {
  settings.GOLD = kDefaultGoldMaximum;
  settings.STOCKS = kDefaultStocksMaximum;
  settings.BONDS = kDefaultBondsMaximum;
  settings.ZERO = kDefaultZeroMaximum;
}

bool ReadOrAddSettingsRecord() {
  const int code = Setups.get_number(1);
  if (code == platform::file_error::kNone) return true;
  // Other errors do not prove that the record is absent, so only a missing record leads on to the
  // add.
  if (code != platform::file_error::kRecordNotFound) {
    ReportFileError("Could not READ Record");
    return false;
  }
  // Clearing comes before the defaults, which it would otherwise wipe, and removes anything left
  // in the buffer.
  Setups.clear();
  SetDefaultAssetMaxima(Set);
  Set.OSCREEN.assign_cut(kDefaultOpeningScreen);
  Set.DESTINATION = PrintDestination;
  if (Setups.add() == platform::file_error::kNone) return true;
  ReportFileError("Record could not be ADDed");
  return false;
}

bool RereadSettingsRecord() {
  if (Setups.get_number(1) == platform::file_error::kNone) return true;
  ReportFileError("Could not READ Record");
  return false;
}

bool WriteSettingsRecord() {
  const int code = Setups.put();
  if (code == platform::file_error::kNone) return true;
  ShowSaveFailure(SaveOperation::kChange, kSetupsFailureName, code);
  return false;
}

}  // namespace drav
