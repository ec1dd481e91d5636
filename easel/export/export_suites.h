// The routine tables that only the record of an export points to. They act on the current Host.
#pragma once

#include "platform/host/buffer_suite.h"
#include "platform/host/descriptor_procs.h"

namespace easel {

extern const host::BufferProcs kBufferProcs;

// A descriptor here is a handle that holds nothing, or one key's four characters and its alias.
// Values of other types count as misuses.
extern const host::ReadDescriptorProcs kReadDescriptorProcs;
extern const host::WriteDescriptorProcs kWriteDescriptorProcs;

}  // namespace easel
