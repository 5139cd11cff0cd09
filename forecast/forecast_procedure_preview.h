// The preview file of a report: "RPT", five digits with leading zeros,
// ".$$$", in the current directory.
#pragma once

#include <optional>
#include <string>

namespace drav {

// Creates the preview file with the smallest free number from 1 up, empty
// and readable by its owner only. The create is exclusive, so two runs never
// share a file. nullopt with `error` set when every number up to 99999 is
// taken or the file cannot be created.
std::optional<std::string> CreatePreviewFile(std::string& error);

}  // namespace drav
