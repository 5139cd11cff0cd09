// The preview file of a report: "RPT", five digits with leading zeros,
// ".$$$", in the current directory; a text file of report lines.
#pragma once

#include <optional>
#include <string>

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

}  // namespace drav
