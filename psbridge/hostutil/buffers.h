// The host's large buffers. Without its routines there is no space.
#pragma once

#include "platform/host/buffer_suite.h"

namespace hostutil {

int32_t bufferSpace(const host::BufferProcs* procs);

// Locked for as long as it lives.
class Buffer {
 public:
  explicit Buffer(const host::BufferProcs* procs) : procs_(procs) {}
  ~Buffer() { release(); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  host::Error allocate(int32_t size);

  // Allocates as many rows as the host has room for, within the bounds, and gives their number or
  // 0.
  int32_t allocateStrip(int32_t rowBytes, int32_t minRows, int32_t maxRows);

  void release();

  // Null while nothing is allocated.
  char* data() const { return data_; }

 private:
  const host::BufferProcs* procs_;
  host::BufferId id_ = nullptr;
  char* data_ = nullptr;
};

}  // namespace hostutil
