// Handles and plain blocks of our own, for a host that offers none. They never move unless
// resized, so there is nothing to lock: the data of a handle is always at *handle.
#pragma once

#include "platform/host/types.h"

namespace host {

// The outcome of the latest call below.
Error emulatedMemoryError();

// Zero-filled. Null if there is no room.
Handle emulatedNewHandle(int32_t size);
Handle emulatedDuplicateHandle(Handle handle);
void emulatedDisposeHandle(Handle handle);
int32_t emulatedHandleSize(Handle handle);

// Keeps the contents; new bytes are zero.
Error emulatedResizeHandle(Handle handle, int32_t size);

// The handle whose data starts at this address.
Handle emulatedRecoverHandle(char* data);

char* emulatedNewBlock(int32_t size);
void emulatedDisposeBlock(char* block);
int32_t emulatedBlockSize(const char* block);

}  // namespace host
