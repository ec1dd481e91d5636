// For the resource compiler: the pieces of a property list, by which the host knows a command.
//
// UNCONFIRMED: the layouts of the property lists and the terminologies have not been tried in
// Photoshop. Four-character codes are little-endian words in both, and so read backwards.
#pragma once

// A reserved word and the version come first.
#define PROPERTY_LIST(count) 1, 0L, count

// The value follows, padded to a multiple of four bytes, which the length includes.
#define PROPERTY(key, length) "MIB8", key, 0L, length

#ifdef _WIN64
#define ENTRY_POINT_KEY "4668"
#else
#define ENTRY_POINT_KEY "68xw"
#endif
