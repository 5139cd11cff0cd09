/*
 * Runs the back-test behind a progress window, reports an early stop, and prints the finished
 * periods. TradingHistory drives it all; the other functions supply the window, its message and
 * the warning text.
 */
#include "forecast/trading_history.h"

#include <memory>

#include "forecast/forecast_procedure.h"
#include "forecast/message_window.h"
#include "forecast/report_device.h"
#include "forecast/trading_history_report.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/month_numbering.h"
#include "frame/print_destination_warnings.h"
#include "platform/fixed_string.h"
#include "platform/screen.h"

namespace drav {

platform::WindowTemplate TradingProgressWindow(platform::FixedString<45>& message) {
  platform::WindowTemplate w = MessageWindowFrame();
  w.fields = {platform::display_field(TradingProgressField::kMessage, 2, 4, "s45", message, 0x4F)};
  return w;
}

std::string TradingMessageText(bool destination_chosen) {
  return platform::center_text(
      destination_chosen ? "Preparing Report for Destination" : "Computing Trading History", 45);
}

std::array<std::string, 3> TradingStopWarning(const TradingStop& stop) {
  const std::string which = "The trading history stops at " + std::string(MonthName(stop.month)) +
                            " " + std::to_string(MonthYear(stop.month)) + ":";
  // For a missing month stop.month is that month itself; for the other causes it is the start of
  // the period.
  switch (stop.cause) {
    case TradingStop::Cause::kMissingMonth:
      return {which, "that month is missing from the data file.", ""};
    case TradingStop::Cause::kShortWindow:
      // The month itself and the 62 before it make up the 63 records of the window.
      return {which, "the model needs that month and the 62", "months before it in the data file."};
    case TradingStop::Cause::kArithmeticFault: break;
  }
  return {which, "a computation of the model had no valid",
          "result (a division by zero or overflow)."};
}

void TradingHistory() {
  // Declared before the window that displays it, so the text is destroyed after the window.
  platform::FixedString<45> trading_message;
  trading_message.assign_cut(TradingMessageText(DestinationChosen != 0));
  platform::Window progress(TradingProgressWindow(trading_message));
  progress.open();
  // Puts the message on the screen before the long computation starts.
  platform::present_screen();

  const TradingHistoryResult result = ComputeTradingHistory();
  if (result.stop) {
    const std::array<std::string, 3> lines = TradingStopWarning(*result.stop);
    WarningLines.Set(lines[0], lines[1], lines[2]);
    ShowWarning();
  }
  // The periods before a stop stand; without any there is no report.
  if (result.TradingPeriod.empty() && result.stop) {
    // Needs a stop as well as an empty list: when the newest month lies before the first trading
    // month there is no stop, and the run goes on to print.
    EndRunWithoutReport();
    return;
  }

  PrintAndViewReport([&](const ReportTarget& target) {
    TradingReportLine line;
    const std::unique_ptr<platform::Report> report = MakeTradingHistoryReport(line);
    // Opening and closing both count towards success. If either fails the callback returns false,
    // and a first run's preview is deleted.
    if (!OpenReportOrWarn(*report, target.device)) return false;
    PrintTradingPeriods(*report, line, result.TradingPeriod);
    return CloseReportOrWarn(*report, target.device);
  });
}

}  // namespace drav
