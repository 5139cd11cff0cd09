// Opening the data files the model reads.
#pragma once

#include "platform/keyed_file.h"

namespace drav {

// Opens a keyed file for the model; a file that is open already counts as
// opened. Returns whether it is open.
bool OpenModelFile(platform::KeyedFile& file);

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
