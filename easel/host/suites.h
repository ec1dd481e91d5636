// The function tables that easel hands out. They act on the current Host.
#pragma once

#include <string_view>

#include "easel/host/host.h"
#include "platform/host/plugin_suites.h"
#include "platform/host/progress_suite.h"

namespace easel {

extern const host::BasicSuite kBasicSuite;
extern const host::DescriptorSuite kDescriptorSuite;
extern const host::ReferenceSuite kReferenceSuite;
extern const host::ListSuite kListSuite;
extern const host::ControlSuite kControlSuite;
extern const host::HandleSuite kHandleSuite;
extern const host::HandleProcs kHandleProcs;
extern const host::ProgressSuite kProgressSuite;
extern const host::PluginsSuite kPluginsSuite;
extern const host::RuntimeSuite kRuntimeSuite;
extern const host::AccessSuite kAccessSuite;
extern const host::PathSuite kPathSuite;
extern const host::FileListSuite kFileListSuite;

inline Ledger& ledger() { return Host::current().ledger; }

// For suites that take or give handles. Neither counts as a call.
host::Handle makeHandle(std::string_view bytes);
MovableBlock* findBlock(host::Handle handle);

}  // namespace easel
