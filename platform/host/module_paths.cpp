#include "platform/host/module_paths.h"

#include <algorithm>

#include "platform/host/auto_suite.h"
#include "platform/host/plugin_suites.h"

namespace host {
namespace {

constexpr size_t kPathSizeWithNul = 300;

// The host cuts a path to the room that it is given without saying so, and a cut path names some
// other file. One byte beyond the limit shows whether that happened.
std::string pathOf(FileLocation& file) {
  AutoSuite<PathSuite> paths;
  if (!paths.acquire()) return {};
  char path[kPathSizeWithNul + 1] = {};
  paths->GetPathName(&file, path, sizeof path);
  char* const limit = path + kPathSizeWithNul;
  char* const end = std::find(path, limit, '\0');
  return end == limit ? std::string() : std::string(path, end);
}

}  // namespace

std::string getPluginFilePath(PluginRef plugin) {
  AutoSuite<PluginsSuite> plugins;
  FileLocation file = {};
  if (!plugins.acquire() || plugins->GetPluginFile(plugin, &file) != kNoError) return {};
  return pathOf(file);
}

std::string getPluginPath() { return getPluginFilePath(pluginRef); }

std::string getHostAppPath() {
  AutoSuite<RuntimeSuite> runtime;
  FileLocation file = {};
  if (!runtime.acquire() || runtime->GetHostFile(&file) != kNoError) return {};
  return pathOf(file);
}

}  // namespace host
