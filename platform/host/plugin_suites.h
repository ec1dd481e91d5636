// The suites that tell a plug-in about itself and about the program that loaded it.
#pragma once

#include "platform/host/basic_suite.h"

namespace host {

// The host's own description of a file, which only the path suite reads.
// UNCONFIRMED: its size. There is room to spare for a path of the longest kind.
struct FileLocation {
  alignas(void*) char bytes[4096];
};

struct PluginsSuite {
  static constexpr const char* kName = "SP Plug-ins Suite";
  static constexpr int16_t kVersion = 4;

  UnusedSlot unused0[8];
  SuiteError (*GetPluginFile)(PluginRef plugin, FileLocation* file);
};
HOST_ASSERT_SLOT(PluginsSuite, GetPluginFile, 8);

struct RuntimeSuite {
  static constexpr const char* kName = "SP Runtime Suite";
  static constexpr int16_t kVersion = 5;

  UnusedSlot unused0[7];
  SuiteError (*GetHostFile)(FileLocation* file);
};
HOST_ASSERT_SLOT(RuntimeSuite, GetHostFile, 7);

struct PathSuite {
  static constexpr const char* kName = "Photoshop GetPath Suite for Plug-ins";
  static constexpr int16_t kVersion = 1;

  // UNCONFIRMED: whether a result is returned. None is relied on.
  void (*GetPathName)(FileLocation* file, char* path, int16_t sizeWithNul);
};
HOST_ASSERT_SLOT(PathSuite, GetPathName, 0);

using AccessRef = struct OpaqueAccess*;

// UNCONFIRMED: that the two handles are the whole record. The spare words are there in case not.
struct AccessInfo {
  void* defaultModule;
  void* module;
  void* spare[6];
};

struct AccessSuite {
  static constexpr const char* kName = "SP Access Suite";
  static constexpr int16_t kVersion = 3;

  UnusedSlot unused0[2];
  SuiteError (*GetPluginAccess)(PluginRef plugin, AccessRef* access);
  UnusedSlot unused3[3];
  SuiteError (*GetAccessInfo)(AccessRef access, AccessInfo* info);
};
HOST_ASSERT_SLOT(AccessSuite, GetPluginAccess, 2);
HOST_ASSERT_SLOT(AccessSuite, GetAccessInfo, 6);

struct FileListSuite {
  static constexpr const char* kName = "Photoshop GetFileList Suite for Plug-ins";
  static constexpr int16_t kVersion = 4;

  // UNCONFIRMED: the position of BrowseUrl.
  UnusedSlot unused0[2];
  SuiteError (*BrowseUrl)(const char* url);
};

// Suites that a run must be able to acquire, though it calls nothing in them.
struct DialogManagerSuite {
  static constexpr const char* kName = "ADM Basic Suite";
  static constexpr int16_t kVersion = 2;
};

struct NewerPluginsSuite {
  static constexpr const char* kName = PluginsSuite::kName;
  static constexpr int16_t kVersion = 5;
};

}  // namespace host
