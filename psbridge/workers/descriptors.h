// Single calls of the descriptor suite, for descriptors that the Lisp program holds.
#pragma once

#include "psbridge/workers/host_objects.h"
#include "psbridge/workers/status.h"

PsStatus psDescMake(OwnedDescriptor& made);

PsStatus psDescPutEnumerated(host::ActionDescriptor to, host::TypeId key, host::TypeId type,
                             host::TypeId value);
PsStatus psDescPutBoolean(host::ActionDescriptor to, host::TypeId key, bool value);
PsStatus psDescPutInteger(host::ActionDescriptor to, host::TypeId key, int32_t value);
PsStatus psDescPutFloat(host::ActionDescriptor to, host::TypeId key, float value);
PsStatus psDescPutString(host::ActionDescriptor to, host::TypeId key, const char* text);

PsStatus psDescGetCount(host::ActionDescriptor from, uint32_t& count);
PsStatus psDescGetKey(host::ActionDescriptor from, uint32_t index, host::TypeId& key);
PsStatus psDescGetType(host::ActionDescriptor from, host::TypeId key, host::TypeId& type);
PsStatus psDescGetInteger(host::ActionDescriptor from, host::TypeId key, int32_t& value);
PsStatus psDescGetStringLength(host::ActionDescriptor from, host::TypeId key, uint32_t& length);

// Reads at most `length` characters.
PsStatus psDescGetString(host::ActionDescriptor from, host::TypeId key, uint32_t length,
                         std::string& text);
PsStatus psDescGetObject(host::ActionDescriptor from, host::TypeId key, host::TypeId& classId,
                         OwnedDescriptor& object);
