#include "maintenance/ascii_export.h"

#include <cstdint>
#include <string>

#include "frame/file_guard.h"
#include "frame/globals.h"
#include "frame/progress_bar.h"
#include "frame/records.h"
#include "maintenance/ascii_export_window.h"
#include "maintenance/export_line.h"
#include "platform/file_errors.h"
#include "platform/window.h"

namespace drav {

namespace {

// Shows the last file error with `cause`, after removing the temporary file;
// always false, for the export's failure returns.
bool ExportFailed(std::string_view cause) {
  const int code = platform::error_code();
  const std::string text = platform::error_text();
  const std::string file = platform::error_file();
  // The failure is the one reported below; what is left of the temporary
  // file goes, and one left behind would be replaced by the next export.
  if (DataFile.is_open()) static_cast<void>(DataFile.close());
  static_cast<void>(DataFile.remove());
  DataFile.set_file_name(DataFileDeclaration.file_name);
  ShowFileErrorBox(std::string(cause) + " DATAFILE.DAT is unchanged.", file, code, text);
  return false;
}

// Writes the heading and every month to the temporary file, showing the bar
// in `window`, then puts the file in DATAFILE.DAT's place. False when it
// failed (reported).
bool ExportMonths(platform::Window& window) {
  OpenFileChecked(DravData);
  DataFile.set_file_name(kExportTemporaryName);
  if (DataFile.create() != 0) return ExportFailed("DATAFILE.DAT could not be created.");
  if (DataFile.open() != 0) return ExportFailed("DATAFILE.DAT could not be opened.");
  FillExportHeading(Dfl);
  if (DataFile.add() != 0) return ExportFailed("The heading line could not be written.");

  ProgressTotal = DravData.records_file();
  ProgressCount = 0;
  ProgressLength = 0;
  ProgressBar = ProgressBarText(ProgressLength, kProgressFullBlock, ".");
  window.display(AsciiExportField::kBar);
  if (DravData.set_file() != 0) return ExportFailed("The monthly data could not be read.");
  while (!DravData.eof()) {
    if (DravData.next() != 0) return ExportFailed("The monthly data could not be read.");
    FillExportLine(Dra, Dfl);
    ++ProgressCount;
    ProgressLength = ProgressFilledCells(ProgressCount, ProgressTotal);
    ProgressBar = ProgressBarText(ProgressLength, kProgressFullBlock, ".");
    window.display(AsciiExportField::kBar);
    if (DataFile.add() != 0) {
      return ExportFailed("The line of " + Dra.MON.str() + " " + std::to_string(Dra.YEAR) +
                          " (line " + std::to_string(ProgressCount + 1) +
                          ") could not be written.");
    }
  }
  if (DataFile.close() != 0) return ExportFailed("DATAFILE.DAT could not be completed.");
  if (DataFile.rename(DataFileDeclaration.file_name) != 0)
    return ExportFailed("DATAFILE.DAT could not be replaced.");
  return true;
}

}  // namespace

void MakeAsciiFile() {
  DataFile.clear();
  OpenFileChecked(DravData);
  ProgressBar.clear();
  platform::Window window(AsciiExportWindow(ProgressBar));
  window.open();
  window.display();
  for (;;) {
    switch (window.accept()) {
      case AsciiExportField::kOk:
        if (ExportMonths(window)) return;  // done: the window closes itself
        window.display();
        break;
      case AsciiExportField::kExit: return;
      default: break;
    }
  }
}

}  // namespace drav
