#include "forecast/model_files.h"

namespace drav {

bool OpenModelFile(platform::KeyedFile& file) {
  const int code = file.open();
  return code == 0 || code == platform::file_error::kFileAlreadyOpen;
}

ReadBatch::ReadBatch(platform::KeyedFile& file) : file_(file) {
  started_ = file.is_open() && !file.in_transaction() && file.begin_transaction() == 0;
}

ReadBatch::~ReadBatch() {
  if (started_) file_.commit();
}

}  // namespace drav
