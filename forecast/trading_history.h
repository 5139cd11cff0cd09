// TradingHistory: the main menu's "Past Trading History". Runs the back-test
// under TradingProgressWindow and prints TradingHistoryReport: a first run
// into a new preview file shown in the viewer, which stays over the window;
// the viewer's Print runs it again to the report destination.
#pragma once

#include <array>
#include <string>

#include "forecast/trading_history_backtest.h"
#include "platform/fixed_string.h"
#include "platform/window.h"

namespace drav {

void TradingHistory();

// Fields of the trading progress window, by number.
struct TradingProgressField {
  enum Id : int { kMessage = 1 };
};

// The 3 x 52 message window in bright white on red, showing `message`.
platform::WindowTemplate TradingProgressWindow(platform::FixedString<45>& message);

// "Computing Trading History" for a first run, else "Preparing Report for
// Destination", centred in 45.
std::string TradingMessageText(bool destination_chosen);

// The three warning lines for a back-test that stopped, naming the month.
std::array<std::string, 3> TradingStopWarning(const TradingStop& stop);

}  // namespace drav
