// Handles from the host's routine table or, where that is missing or unfit, emulated ones.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/host/counted_string.h"
#include "platform/host/handle_suites.h"

namespace host {

// A table of a later version is not used either; `newer`, if given, tells that case apart.
bool hostHandleProcsAvailable(const HandleProcs* procs, bool* newer = nullptr);

Handle hostNewHandle(const HandleProcs* procs, int32_t size);
void hostDisposeHandle(const HandleProcs* procs, Handle handle);
int32_t hostGetHandleSize(const HandleProcs* procs, Handle handle);
Error hostSetHandleSize(const HandleProcs* procs, Handle handle, int32_t size);

// The address of the data, or null.
char* hostLockHandle(const HandleProcs* procs, Handle handle, bool moveHigh = false);
void hostUnlockHandle(const HandleProcs* procs, Handle handle);

// A new handle that holds exactly these bytes, or null.
Handle bytesToHandle(const HandleProcs* procs, std::string_view bytes);

// A null handle counts as empty in these three. The last two cut what does not fit.
std::string handleToBytes(const HandleProcs* procs, Handle handle);
void handleToCString(const HandleProcs* procs, Handle handle, std::span<char> buffer);
CountedString handleToPString(const HandleProcs* procs, Handle handle);

}  // namespace host
