// Making an object of any class the current one. Only these workers judge the answer.
#pragma once

#include "platform/host/action_suites.h"
#include "psbridge/workers/status.h"

PsStatus psSelectByName(host::TypeId classId, const char* name);
PsStatus psSelectByIndex(host::TypeId classId, int32_t index);
PsStatus psSelectById(host::TypeId classId, int32_t identifier);
PsStatus psSelectByOffset(host::TypeId classId, int32_t offset);

// An event that the host answers with nothing, or with a message, has failed after all.
PsStatus psCheckPlayResult(host::ActionDescriptor result);
