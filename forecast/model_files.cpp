/*
 * Begins a transaction on construction and commits it on destruction only if this object began it,
 * leaving an outer one open.
 */
#include "forecast/model_files.h"

namespace drav {

ReadBatch::ReadBatch(platform::KeyedFile& file) : file_(file) {
  started_ = file.is_open() && !file.in_transaction() && file.begin_transaction() == 0;
}

ReadBatch::~ReadBatch() {
  if (started_) file_.commit();
}

}  // namespace drav
