// MakeAsciiFile: writes the whole monthly data file as the text file
// DATAFILE.DAT, a heading line and then one fixed-width line per month in
// file order (maintenance/export_line.h), for use in other programs.
//
// The window says what it will do; Ok writes the file while a bar of 50
// cells grows, and the window closes itself when the file is complete; Exit
// or Esc leaves without writing. The lines go to a temporary file that
// replaces DATAFILE.DAT only once every line is written, so a failed export
// (reported once in the file-error box, the window staying open) leaves the
// previous DATAFILE.DAT as it was.
#pragma once

namespace drav {

// The temporary file the lines are written to before it takes
// DATAFILE.DAT's place.
inline constexpr const char* kExportTemporaryName = "DATAFILE.$$$";

void MakeAsciiFile();

}  // namespace drav
