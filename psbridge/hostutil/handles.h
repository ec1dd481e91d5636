// More to do with handles than platform/host/handles.h has, and the resources that they carry.
#pragma once

#include <functional>
#include <string>

#include "platform/host/counted_string.h"
#include "platform/host/descriptor_procs.h"
#include "platform/host/resource_procs.h"

namespace hostutil {

// The table if it passes handleRoutinesAvailable, and otherwise null, which selects the emulation.
// A handle from this file goes to the routines of platform/host/handles.h with this table.
const host::HandleProcs* usableRoutines(const host::HandleProcs* procs);

host::Handle hostNewHandle(const host::HandleProcs* procs, int32_t size);

// Makes the target if it is null.
host::Error appendHandle(const host::HandleProcs* procs, host::Handle source, host::Handle* target);

// "1.2.3" from the handle's first three words, which are big-endian. Empty if it is too short.
host::CountedString versionInHandle(const host::HandleProcs* procs, host::Handle handle);

// Writes two words at the start of the block. False if it has no room for them.
bool writeHandleHeader(const host::HandleProcs* procs, host::Handle handle, uint32_t first,
                       uint32_t second);

// Null, and nothing is called, if the handle cannot be made.
host::Handle newHeaderHandle(const host::HandleProcs* procs, int32_t size, uint32_t first,
                             uint32_t second, const std::function<void(host::Handle)>& fill);

// Disposes the descriptor, and sets it to null, only if the host has taken it.
host::Error putObjectAndDispose(const host::DescriptorParameters& parameters,
                                const host::HandleProcs* procs, host::WriteToken token,
                                host::TypeId key, host::TypeId classId, host::Handle& descriptor);

// From the plug-in's own string table.
host::CountedString loadStringResource(int id);

// Those of the document. Without the routines there are none, and none can be added.
int16_t countHostResources(const host::ResourceProcs* procs, FourCharCode type);
host::Handle getHostResource(const host::ResourceProcs* procs, FourCharCode type, int16_t index);
void deleteHostResource(const host::ResourceProcs* procs, FourCharCode type, int16_t index);
host::Error addHostResource(const host::ResourceProcs* procs, FourCharCode type, host::Handle data);

}  // namespace hostutil
