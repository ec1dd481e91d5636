// The small suites: the progress bar, and what the host tells a plug-in about files and itself.
#include <cstring>
#include <iostream>

#include "easel/host/suites.h"

namespace easel {
namespace {

using namespace host;

// The task runs at once and its own result is passed on. An injected failure returns before the
// task is called, so the data is then untouched.
SuiteError runTask(const char*, ProgressTask task, void* data) {
  return ledger().fails("RunTask") ? kInjectedFailure : task(data);
}

Boolean testAbort() { return Host::current().progress.cancelled; }

void updateProgress(int32_t done, int32_t total) {
  ProgressBar& bar = Host::current().progress;
  bar.done = done;
  bar.total = total;
}

// Cuts the text to fit and always ends it with a nul: copy returns how many bytes it copied, at
// most sizeWithNul - 1, and the nul goes right after them. With a size of 4, "abcdef" becomes
// "abc". The size must be at least 1, because 0 would wrap round to a huge count.
void copyCut(std::string_view text, char* buffer, size_t sizeWithNul) {
  buffer[text.copy(buffer, sizeWithNul - 1)] = '\0';
}

// easel's FileLocation is just the path.
SuiteError locate(const std::string& path, FileLocation* file) {
  if (ledger().fails("GetFile")) return kInjectedFailure;
  copyCut(path, file->bytes, sizeof file->bytes);
  return kNoError;
}

bool isThePlugin(PluginRef plugin) { return plugin == Host::current().message().self; }

SuiteError getPluginFile(PluginRef plugin, FileLocation* file) {
  return isThePlugin(plugin) ? locate(Host::current().pluginPath, file) : ledger().misuse();
}

SuiteError getHostFile(FileLocation* file) { return locate(Host::current().hostPath, file); }

void getPathName(FileLocation* file, char* path, int16_t size) {
  // There is no error to return, so on an injected failure or a size below 1 the caller's buffer
  // keeps what it held. The size check also meets copyCut's precondition.
  if (!ledger().fails("GetPathName") && size > 0) copyCut(file->bytes, path, size);
}

// The access reference is the plug-in's own reference under another type, so nothing is allocated
// for it.
SuiteError getPluginAccess(PluginRef plugin, AccessRef* access) {
  if (ledger().fails("GetPluginAccess")) return kInjectedFailure;
  if (!isThePlugin(plugin)) return ledger().misuse();
  *access = reinterpret_cast<AccessRef>(plugin);
  return kNoError;
}

SuiteError getAccessInfo(AccessRef, AccessInfo* info) {
  if (ledger().fails("GetAccessInfo")) return kInjectedFailure;
  info->defaultModule = info->module = Host::current().pluginModule;
  return kNoError;
}

SuiteError browseUrl(const char* url) {
  if (ledger().fails("BrowseUrl")) return kInjectedFailure;
  std::cerr << "easel: asked to browse " << url << '\n';
  return kNoError;
}

}  // namespace

// The tables are filled by position, so the order must match the suite's struct. An entry given as
// {} is zero-initialised.
const ProgressSuite kProgressSuite = {runTask, {}, testAbort, updateProgress};
const PluginsSuite kPluginsSuite = {{}, getPluginFile};
const RuntimeSuite kRuntimeSuite = {{}, getHostFile};
const PathSuite kPathSuite = {getPathName};
const AccessSuite kAccessSuite = {{}, getPluginAccess, {}, getAccessInfo};
const FileListSuite kFileListSuite = {{}, browseUrl};

}  // namespace easel
