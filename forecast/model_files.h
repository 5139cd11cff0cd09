// Reading the data files of the model in batches.
#pragma once

#include "platform/keyed_file.h"

namespace drav {

// Holds the file's lock across a run of reads (one transaction, committed
// with no change at the end), so that each read does not take and release
// it again. Does nothing when the file is closed or already in a
// transaction.
class ReadBatch {
 public:
  explicit ReadBatch(platform::KeyedFile& file);
  ~ReadBatch();
  ReadBatch(const ReadBatch&) = delete;
  ReadBatch& operator=(const ReadBatch&) = delete;

 private:
  platform::KeyedFile& file_;
  bool started_ = false;
};

}  // namespace drav
