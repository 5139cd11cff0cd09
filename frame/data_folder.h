// The program's data folder and its installed program files.
//
// Every file the program names (DRAVDATA.DAT, SETUPS.DAT, SAYINGS.DAT,
// WHATIF.DAT, DATAFILE.DAT, DATAFILE.TXT, the RPTnnnnn.$$$ previews) lives in
// the data folder, which the program makes its current directory before the
// first file operation. The help file is read from the program files and is
// never copied into a data folder.
#pragma once

#include <optional>
#include <string>

namespace drav {

// The shipped data files that fill a new default data folder.
inline constexpr const char* kShippedDataFiles[] = {"DRAVDATA.DAT", "SAYINGS.DAT", "SETUPS.DAT"};

// $XDG_DATA_HOME/drav when XDG_DATA_HOME is set to an absolute path, else
// $HOME/.local/share/drav; nullopt when neither can be found.
std::optional<std::string> DefaultDataFolder();

// The folder of the installed program files (shipped data and DRAV.HLP): the
// build tree's share folder when this executable lives in the build tree, else
// the install folder.
std::string ProgramFilesFolder();

// Makes `folder` the current directory. With `fill_when_new` set and the folder
// missing, it is created (owner-only) and filled with the shipped data files
// from `program_files` first; the new folder appears complete or not at all.
// An existing folder is never touched, a single missing file never replaced.
// Returns an empty string on success, else a message for the user.
std::string EnterDataFolder(const std::string& folder, bool fill_when_new,
                            const std::string& program_files);

}  // namespace drav
