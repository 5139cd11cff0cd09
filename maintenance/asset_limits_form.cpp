/*
 * Edits four limits of the settings record through a working copy that the window shows. Values go
 * from Set to the copy on reading and back to Set on Ok, just before the record is written.
 * Restore Defaults goes the other way round: it changes and writes Set first, then refreshes the
 * copy from it.
 */
#include "frame/file_guard.h"
#include "frame/records.h"
#include "maintenance/settings_forms.h"
#include "maintenance/settings_record.h"
#include "maintenance/settings_windows.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace drav {

namespace {

using F = AssetLimitsField;

AssetLimits LimitsOf(const SettingsRecord& settings) {
  return AssetLimits{settings.GOLD, settings.STOCKS, settings.BONDS, settings.ZERO};
}

void StoreLimits(const AssetLimits& limits, SettingsRecord& settings) {
  settings.GOLD = limits.gold;
  settings.STOCKS = limits.stocks;
  settings.BONDS = limits.bonds;
  settings.ZERO = limits.zero;
}

}  // namespace

void AssetLimitsForm() {
  AssetLimits limits;
  platform::Window window(AssetLimitsWindow(limits));
  OpenFileChecked(Setups);
  if (!ReadOrAddSettingsRecord()) return;
  limits = LimitsOf(Set);
  window.open();
  window.display();

  for (;;) {
    // A turn that starts on Gold reads the record again, so entries not yet saved in the four
    // fields give way to the stored values.
    if (window.focus_field() == F::kGold) {
      if (!RereadSettingsRecord()) break;
      limits = LimitsOf(Set);
      window.display();
    }
    const int field = window.accept();
    // An interrupt completes Cancel (bound to Esc): nothing is written.
    if (field == F::kCancel || platform::interrupt_requested()) break;
    if (field == F::kOk) {
      StoreLimits(limits, Set);
      if (WriteSettingsRecord()) break;
    } else if (field == F::kRestoreDefaults) {
      // Read afresh so that the defaults replace values in the record as stored, not in a Set
      // still holding entries from an Ok whose write failed.
      if (!RereadSettingsRecord()) break;
      SetDefaultAssetMaxima(Set);
      // Shown whether or not the write succeeded (a failure is reported):
      // Ok can try again.
      static_cast<void>(WriteSettingsRecord());
      limits = LimitsOf(Set);
      window.display();
    } else if (field == F::kHelp) {
      platform::push_key(platform::kHelpKey);
      window.display();
    }
  }
  window.close();
}

}  // namespace drav
