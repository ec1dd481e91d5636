// The host's large, short-lived buffers.
#pragma once

#include "platform/host/types.h"

namespace host {

using BufferId = struct OpaqueBuffer*;

// UNCONFIRMED: the order of the routines.
struct BufferProcs {
  static constexpr int16_t kVersion = 2;
  static constexpr int16_t kRoutineCount = 5;

  TableHeader header;
  Error (*Allocate)(int32_t size, BufferId* buffer);
  char* (*Lock)(BufferId, Boolean moveHigh);
  void (*Unlock)(BufferId);
  void (*Free)(BufferId);
  int32_t (*Space)();
};
HOST_ASSERT_OFFSET(BufferProcs, Allocate, 4);

}  // namespace host
