// Whether the host's routine tables are there and fit for use, and an alert for when they are not.
#pragma once

#include "platform/host/buffer_suite.h"
#include "platform/host/descriptor_procs.h"
#include "platform/host/handle_suites.h"
#include "platform/host/resource_procs.h"

namespace hostutil {

// A table of a later version is unfit too; `newer`, if given, tells that case apart.
bool bufferRoutinesAvailable(const host::BufferProcs* procs, bool* newer = nullptr);
bool handleRoutinesAvailable(const host::HandleProcs* procs, bool* newer = nullptr);
bool resourceRoutinesAvailable(const host::ResourceProcs* procs, bool* newer = nullptr);
bool imageRoutinesAvailable(const host::TableHeader* procs, bool* newer = nullptr);
bool channelRoutinesAvailable(const host::TableHeader* procs, bool* newer = nullptr);
bool descriptorRoutinesAvailable(const host::DescriptorParameters* parameters);

// The last three are single routines, which are available if they are not null.
enum class Facility {
  kBuffers,
  kHandles,
  kResources,
  kImageRoutines,
  kChannelRoutines,
  kDescriptors,
  kPixelDisplay,
  kAdvanceState,
  kColorServices,
};

// Unless the facility is available, tells the user which version of the host has it. Gives
// `available` back.
bool warnUnless(bool available, Facility facility);

}  // namespace hostutil
