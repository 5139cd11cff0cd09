/*
 * Returns DRAV_VERSION, the string main prints for the version action.
 */
#include "app/version.h"

namespace drav {

const char* ProgramVersion() { return DRAV_VERSION; }

}  // namespace drav
