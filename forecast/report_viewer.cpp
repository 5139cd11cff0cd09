#include "forecast/report_viewer.h"

#include <string>

#include "forecast/forecast_procedure.h"
#include "forecast/forecast_procedure_preview.h"
#include "forecast/trading_history.h"
#include "frame/file_guard.h"
#include "frame/globals.h"
#include "platform/keys.h"
#include "platform/memory_queue.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "platform/window.h"

namespace drav {
namespace {

using platform::alt_key;
using platform::Window;

// Fields of the viewer window, by number.
struct ViewerField {
  enum Id : int { kLines = 1, kStatus, kPrint, kHelp, kDone };
};

constexpr int kViewerRows = 25;

const platform::WindowTemplate& BackdropTemplate() {
  static const platform::WindowTemplate t = [] {
    platform::WindowTemplate w;
    w.row = 1;
    w.column = 1;
    w.attr = 0x07;
    return w;
  }();
  return t;
}

platform::WindowTemplate ViewerWindow(platform::MemoryQueue& lines, std::string& status) {
  platform::WindowTemplate w;
  w.rows = kViewerRows;
  w.columns = 80;
  w.row = 1;
  w.column = 1;
  w.attr = 0x1F;
  w.help_id = "Viewing Screen";
  w.texts = {{24, 54, "Scroll Down to see more."}};
  w.fields = {platform::list_field(ViewerField::kLines, 1, 1, 22, 80, lines),
              platform::display_field(ViewerField::kStatus, 23, 1, "s80", status),
              platform::button_field(ViewerField::kPrint, 24, 10, " &Print ", alt_key('P')),
              platform::button_field(ViewerField::kHelp, 24, 28, " &Help ", alt_key('H')),
              platform::button_field(ViewerField::kDone, 24, 43, " &Done ", alt_key('D'))};
  return w;
}

// The printer controls in a preview line (the form feed that ends a page)
// are not shown.
std::string ShownLine(std::string_view line) {
  std::string shown;
  for (char c : line)
    if (c != '\f') shown += c;
  return shown;
}

// The procedures that Print runs again, by ReportKind.
struct ReportRerun {
  int16_t kind;
  void (*run)();
};
constexpr ReportRerun kReruns[] = {
    {kReportKindForecast, ComputeForecast},
    {kReportKindTradingHistory, TradingHistory},
};

void RunReportAgain() {
  for (const ReportRerun& r : kReruns)
    if (r.kind == ReportKind && r.run) r.run();
}

}  // namespace

void ViewReportFile() {
  platform::MemoryQueue lines(kPreviewLineLength);
  // The viewer's own copy of the name: the procedures it runs change
  // OutputDevice.
  const std::string name = OutputDevice.str();
  if (name.empty()) return;
  platform::set_last_key_code(platform::kNoKey);

  char record[kPreviewLineLength];
  platform::TextFile preview(PreviewFileDeclaration(), record);
  preview.clear();
  preview.set_file_name(name);
  static_cast<void>(preview.open(platform::kModeDenyWrite));  // tested by ReportFileError
  if (ReportFileError("Cannot Locate Selected File")) {
    // Nor is a preview kept that cannot be shown (when it is there at all).
    static_cast<void>(preview.remove());
    return;
  }

  if (preview.bytes() > kLargePreviewBytes) {
    WarningLines.Set("This is a large file and may take a while",
                     "to load.  You may press the Esc key", "while the file is loading to Cancel.");
    ShowWarning();
  }

  Window backdrop(BackdropTemplate());
  std::string status;
  Window viewer(ViewerWindow(lines, status));
  backdrop.open();
  viewer.open();
  bool first_screenful = true;

  static_cast<void>(preview.set_file());  // cannot fail on the open file
  while (preview.next() == 0) {
    if (lines.append(ShownLine(std::string_view(record, kPreviewLineLength))) != 0) {
      WarningLines.Set(std::string("Error: ") + lines.error_text(),
                       "This file is too large to be read into memory.",
                       "The entire file will not be displayed.");
      ShowWarning();
      break;
    }
    if (first_screenful && static_cast<int>(lines.count()) == kViewerRows) {
      first_screenful = false;
      viewer.display(ViewerField::kLines);
      platform::present_screen();
    }
    while (platform::key_waiting()) {
      viewer.select(ViewerField::kLines);
      viewer.accept();
      if (platform::last_key_code() == platform::kEscKey) break;
    }
    if (platform::last_key_code() == platform::kEscKey) break;
  }

  status = "Viewing: " + name;
  viewer.display();

  // Print acts only when it is pressed (completed): Tab, Shift+Tab or the
  // arrows moving the focus onto it print nothing.
  bool print = false;
  for (;;) {
    int completed = viewer.accept();
    if (platform::interrupt_requested() || completed == ViewerField::kDone) break;
    if (completed == ViewerField::kPrint) {
      print = true;
      break;
    }
    if (completed == ViewerField::kHelp) platform::push_key(platform::kHelpKey);
  }

  if (print) RunReportAgain();
  lines.clear();
  // The preview was only read. After a Print the re-run's own viewer has
  // removed it already; one left behind only keeps its number taken.
  static_cast<void>(preview.close());
  static_cast<void>(preview.remove());
  viewer.close();
  backdrop.close();
}

}  // namespace drav
