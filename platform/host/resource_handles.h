// The plug-in's own resources, copied into the host's handles.
#pragma once

#include "platform/host/handle_suites.h"

namespace host {

// Stands for the string table. Such a handle holds a length byte, the characters and a NUL.
constexpr FourCharCode kStringResource = "STR "_id;

struct ResourceHandle {
  // Null if there is no such resource, or no room for it.
  Handle handle = nullptr;
  // 0 only if there is no such resource.
  int32_t size = 0;
};

ResourceHandle loadResourceHandle(const HandleProcs* procs, FourCharCode type, int id);

}  // namespace host
