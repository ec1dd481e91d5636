// The two tables through which the host offers its movable blocks.
// UNCONFIRMED in both: the positions of all routines but the first.
#pragma once

#include "platform/host/types.h"

namespace host {

// Acquired by name.
struct HandleSuite {
  static constexpr const char* kName = "Photoshop Handle Suite for Plug-ins";
  static constexpr int16_t kVersion = 1;

  Handle (*New)(int32_t size);
  void (*Dispose)(Handle);
  void (*SetLock)(Handle, Boolean lock, char** address, Boolean* wasLocked);
  int32_t (*GetSize)(Handle);
};

// Pointed to by the record of an export.
struct HandleProcs {
  static constexpr int16_t kVersion = 1;
  static constexpr int16_t kRoutineCount = 8;

  TableHeader header;
  Handle (*New)(int32_t size);
  void (*Dispose)(Handle);
  int32_t (*GetSize)(Handle);
  Error (*SetSize)(Handle, int32_t size);
  char* (*Lock)(Handle, Boolean moveHigh);
  void (*Unlock)(Handle);
  UnusedSlot unused6[2];
};
HOST_ASSERT_OFFSET(HandleProcs, New, 4);

}  // namespace host
