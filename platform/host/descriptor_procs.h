// How the host hands a plug-in the parameters of a recorded step, and takes them back to record.
// UNCONFIRMED: the positions of GetAlias, PutAlias and PutObject.
#pragma once

#include "platform/host/handle_suites.h"

namespace host {

using ReadToken = struct OpaqueReadToken*;
using WriteToken = struct OpaqueWriteToken*;

struct ReadDescriptorProcs {
  static constexpr int16_t kVersion = 0;
  static constexpr int16_t kRoutineCount = 18;

  TableHeader header;
  // The expected keys end with 0. The host ticks them off in place as they are read.
  ReadToken (*Open)(Handle descriptor, TypeId* expectedKeys);
  Error (*Close)(ReadToken);
  Boolean (*GetKey)(ReadToken, TypeId* key, TypeId* type, int32_t* flags);
  UnusedSlot unused3[5];
  Error (*GetAlias)(ReadToken, Handle* alias);
  UnusedSlot unused9[9];
};
HOST_ASSERT_OFFSET(ReadDescriptorProcs, Open, 4);

struct WriteDescriptorProcs {
  static constexpr int16_t kVersion = 0;
  static constexpr int16_t kRoutineCount = 16;

  TableHeader header;
  WriteToken (*Open)();
  Error (*Close)(WriteToken, Handle* descriptor);
  UnusedSlot unused2[5];
  Error (*PutAlias)(WriteToken, TypeId key, Handle alias);
  UnusedSlot unused8[3];
  Error (*PutObject)(WriteToken, TypeId key, TypeId classId, Handle descriptor);
  UnusedSlot unused12[4];
};
HOST_ASSERT_OFFSET(WriteDescriptorProcs, Open, 4);

struct DescriptorParameters {
  static constexpr int16_t kVersion = 0;
  static constexpr int16_t kPlayWithDialog = 1;
  static constexpr int16_t kRecordDialogOptional = 0;

  int16_t version;
  int16_t playInfo;
  int16_t recordInfo;
  Handle descriptor;
  const WriteDescriptorProcs* write;
  const ReadDescriptorProcs* read;
};
HOST_ASSERT_OFFSET(DescriptorParameters, recordInfo, 4);
HOST_ASSERT_OFFSET(DescriptorParameters, descriptor, 8);
HOST_ASSERT_OFFSET(DescriptorParameters, write, 12);
HOST_ASSERT_OFFSET(DescriptorParameters, read, 16);

bool descriptorProcsAvailable(const DescriptorParameters* parameters);

// Ends the reading and disposes the descriptor.
Error closeReader(DescriptorParameters& parameters, const HandleProcs* handles, ReadToken token);

// Ends the writing. What was written replaces the descriptor.
Error closeWriter(DescriptorParameters& parameters, const HandleProcs* handles, WriteToken token);

}  // namespace host
