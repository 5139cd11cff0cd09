// Window declarations of the three settings forms: the asset maxima, the
// opening-notice switch and the report destination. None gives a screen
// position: each is centred.
#pragma once

#include <cstdint>

#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

// Fields of the asset form, by number.
struct AssetLimitsField {
  enum Id : int {
    kGold = 1,  // 1-4 the maxima, in percent ("n3")
    kStocks,
    kBonds,
    kZero,
    kOk,
    kRestoreDefaults,
    kCancel,
    kHelp,
  };
};

// The four maxima the asset form edits, in percent.
struct AssetLimits {
  std::int16_t gold = 0, stocks = 0, bonds = 0, zero = 0;
};

// 17 x 80, help "Assets"; Cancel is also Esc.
platform::WindowTemplate AssetLimitsWindow(AssetLimits& limits);

// Fields of the opening-screen form, by number.
struct OpeningScreenField {
  enum Id : int { kNotice = 1, kOk };
};

// 16 x 61, help "Set Screen": the radio group shows and sets `oscreen`, "Y"
// (Yes) or "N" (No); any other value shows neither chosen. Ok is also Esc.
platform::WindowTemplate OpeningScreenWindow(platform::FixedString<1>& oscreen);

// Fields of the printer form, by number.
struct OutputDestinationField {
  enum Id : int { kDestination = 1, kOk, kExit };
};

// 14 x 48, help "Set Printer": the radio group shows and sets
// `destination`, "LPT1" .. "LPT4", "COM1" .. "COM4" or "FILE"; a blank one
// shows no option chosen. Ok is also Enter, Exit also Esc.
platform::WindowTemplate OutputDestinationWindow(platform::FixedString<6>& destination);

}  // namespace drav
