// The vocabulary of the host's interface, and the means to pin down its layout.
//
// Every table in this folder is followed by assertions for the positions that are known. Where a
// comment says UNCONFIRMED the position is our best reading and has not been tried in Photoshop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/four_char_code.h"

namespace host {

// Most routines answer in 16 bits; the basic suite and its relatives use 32.
using Error = int16_t;
using SuiteError = int32_t;

constexpr Error kNoError = 0;
constexpr Error kBadParameter = -50;
constexpr Error kOutOfMemory = -108;
constexpr Error kNullHandle = -109;
constexpr Error kBadHandle = -111;
constexpr Error kUserCancelled = -128;
constexpr Error kMissingParameter = -1715;
constexpr Error kHostInsufficient = -30900;
constexpr Error kHostDeclined = -30904;
constexpr SuiteError kParameterError = "Parm"_id;

using Boolean = uint8_t;

// A movable block of memory. Its bytes may be touched only while it is locked.
using Handle = char**;

// A four-character code, or what the host makes of a string identifier at run time.
using TypeId = uint32_t;

// Holds the place of a routine that we never call.
using UnusedSlot = void (*)();

// The opening of the routine tables that the host's records point to.
struct TableHeader {
  int16_t version;
  int16_t routineCount;
};

// Offsets in records are known for the 32-bit host only.
constexpr bool kIs32Bit = sizeof(void*) == 4;

}  // namespace host

#define HOST_ASSERT_SLOT(Suite, routine, slot) \
  static_assert(offsetof(Suite, routine) == (slot) * sizeof(host::UnusedSlot))

#define HOST_ASSERT_OFFSET(Record, field, offset) \
  static_assert(!host::kIs32Bit || offsetof(Record, field) == (offset))
