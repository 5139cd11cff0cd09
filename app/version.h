#pragma once

namespace drav {

// Program version, from the build.
const char* ProgramVersion();

}  // namespace drav
