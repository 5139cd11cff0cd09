// The three settings forms of the Setups menu, each on SETUPS record 1
// (maintenance/settings_record.h); whichever runs first on a new SETUPS file
// adds the record with every field at its default. Their windows are
// declared in settings_windows.h. A write that fails is reported and the form
// stays open; a record 1 that can be neither read nor added is reported and
// the form does not open.
#pragma once

namespace drav {

// "Asset A&llocation Setup": the maximum percentage of gold, stocks, bonds
// and zero-coupon bonds in the forecast's allocations. Ok writes the typed
// maxima; Restore Defaults, when pressed, writes 10, 100, 100 and 50 at once;
// Cancel (or Esc) leaves without writing. Whenever the focus arrives on the
// gold field, the stored maxima replace what was typed since the last write.
void AssetLimitsForm();

// "Opening Screens": the switch for the opening notice. Each choice is
// written at once; Ok (or Esc) only closes.
void OpeningScreenSetup();

// "Printer Setup": the destination of every report. A choice takes effect at
// once for the rest of the run (PrintDestination) and is written for later
// runs; Ok and Exit both close. A blank destination shows no option chosen.
void OutputDestinationForm();

}  // namespace drav
