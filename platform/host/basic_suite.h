// The basic suite, through which a plug-in reaches every other suite and the host's heap.
#pragma once

#include "platform/host/types.h"

namespace host {

struct BasicSuite {
  SuiteError (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  SuiteError (*ReleaseSuite)(const char* name, int32_t version);
  Boolean (*IsEqual)(const char* a, const char* b);
  SuiteError (*AllocateBlock)(size_t size, void** block);
  SuiteError (*FreeBlock)(void* block);
};
HOST_ASSERT_SLOT(BasicSuite, AcquireSuite, 0);
HOST_ASSERT_SLOT(BasicSuite, ReleaseSuite, 1);
HOST_ASSERT_SLOT(BasicSuite, IsEqual, 2);
HOST_ASSERT_SLOT(BasicSuite, AllocateBlock, 3);
HOST_ASSERT_SLOT(BasicSuite, FreeBlock, 4);

using PluginRef = struct OpaquePlugin*;

// What an automation plug-in's entry is called with.
struct Message {
  int32_t unusedCheck;
  PluginRef self;
  void* unusedGlobals;
  const BasicSuite* basic;
};
HOST_ASSERT_OFFSET(Message, self, 4);
HOST_ASSERT_OFFSET(Message, basic, 12);

// Those of the latest entry call; null before the first.
inline const BasicSuite* basicSuite = nullptr;
inline PluginRef pluginRef = nullptr;

}  // namespace host
