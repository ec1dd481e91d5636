/*
 * Gets locked memory from the host's buffer routines and gives it back, with `data_` alone telling
 * whether a buffer is held, so a failed allocation must leave it null.
 */
#include "psbridge/hostutil/buffers.h"

#include <algorithm>

#include "psbridge/hostutil/routine_tables.h"

namespace hostutil {

int32_t bufferSpace(const host::BufferProcs* procs) {
  return bufferRoutinesAvailable(procs) ? procs->Space() : 0;
}

host::Error Buffer::allocate(int32_t size) {
  release();
  if (!bufferRoutinesAvailable(procs_)) return host::kOutOfMemory;
  if (const host::Error error = procs_->Allocate(size, &id_)) return error;
  data_ = procs_->Lock(id_, /*moveHigh=*/false);
  if (data_) return host::kNoError;
  // `release` does nothing while `data_` is null, so the buffer has to be freed here.
  procs_->Free(id_);
  return host::kOutOfMemory;
}

int32_t Buffer::allocateStrip(int32_t rowBytes, int32_t minRows, int32_t maxRows) {
  release();
  if (rowBytes <= 0) return 0;
  // With 10,500 bytes free and rows of 1,000, this tries at most 10 rows, then 9, down to
  // `minRows`. Starting from the free space also keeps `rows * rowBytes` within 32 bits.
  for (int32_t rows = std::min(maxRows, bufferSpace(procs_) / rowBytes);
       rows >= std::max(minRows, 1); --rows) {
    if (allocate(rows * rowBytes) == host::kNoError) return rows;
  }
  return 0;
}

void Buffer::release() {
  if (!data_) return;
  procs_->Unlock(id_);
  procs_->Free(id_);
  data_ = nullptr;
}

}  // namespace hostutil
