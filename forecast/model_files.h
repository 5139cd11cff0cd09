// Opening the data files the model reads.
#pragma once

#include "platform/keyed_file.h"

namespace drav {

// Opens a keyed file for the model; a file that is open already counts as
// opened. Returns whether it is open.
bool OpenModelFile(platform::KeyedFile& file);

}  // namespace drav
