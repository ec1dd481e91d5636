// The host's objects that the Lisp program holds. It knows each by a small number, never by its
// address, so no integer that it makes up or keeps too long can reach the host.
#pragma once

#include "psbridge/workers/host_objects.h"

// The number, which is above 0 and is not used again.
int32_t psHold(HostObject object);

// Both give null unless the number names a descriptor. The second ends the holding.
host::ActionDescriptor psHeldDescriptor(int32_t number);
OwnedDescriptor psTakeHeldDescriptor(int32_t number);
