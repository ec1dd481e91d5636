// The resources that the host keeps with a document.
#pragma once

#include "platform/host/types.h"

namespace host {

struct ResourceProcs {
  static constexpr int16_t kVersion = 3;
  static constexpr int16_t kRoutineCount = 4;

  TableHeader header;
  int16_t (*Count)(FourCharCode type);
  Handle (*Get)(FourCharCode type, int16_t index);
  void (*Delete)(FourCharCode type, int16_t index);
  Error (*Add)(FourCharCode type, Handle data);
};
HOST_ASSERT_OFFSET(ResourceProcs, Count, 4);
HOST_ASSERT_OFFSET(ResourceProcs, Add, 16);

}  // namespace host
