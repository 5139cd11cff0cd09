#include "forecast/model_files.h"

namespace drav {

bool OpenModelFile(platform::KeyedFile& file) {
  const int code = file.open();
  return code == 0 || code == platform::file_error::kFileAlreadyOpen;
}

}  // namespace drav
