// The preview file of a report: "RPT", five digits with leading zeros,
// ".$$$", in the current directory; a text file of report lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/record_declaration.h"

namespace drav {

// Preview lines are kept up to this length.
inline constexpr int kPreviewLineLength = 255;

// The text-file declaration of a preview file (label PREVIEW, one LINE
// field of kPreviewLineLength); the program creates these files.
const platform::RecordDeclaration& PreviewFileDeclaration();

// Creates the preview file with the smallest free number from 1 up, empty
// and readable by its owner only. The create is exclusive, so two runs never
// share a file. nullopt with `error` set when every number up to 99999 is
// taken or the file cannot be created ("RPTnnnnn.$$$: " and the file error's
// text).
std::optional<std::string> CreatePreviewFile(std::string& error);

// True for a name of exactly the preview files' shape: "RPT", five digits,
// ".$$$".
bool IsPreviewFileName(std::string_view name);

// Removes the preview files that viewers of killed runs left in the current
// directory (regular files of exactly that name shape; nothing else). Only
// for the start, once it holds the data files: no other run can be using
// the folder then.
void RemoveLeftoverPreviewFiles();

}  // namespace drav
