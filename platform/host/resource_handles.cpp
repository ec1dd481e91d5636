#include "platform/host/resource_handles.h"

#include "platform/host/handles.h"
#include "platform/os/resources.h"

namespace host {
namespace {

std::string countedStringResource(int id) {
  const std::string text = os::loadString(id).substr(0, UINT8_MAX);
  return text.empty() ? text : static_cast<char>(text.size()) + text + '\0';
}

}  // namespace

ResourceHandle loadResourceHandle(const HandleProcs* procs, FourCharCode type, int id) {
  const std::string bytes = type == kStringResource
                                ? countedStringResource(id)
                                : std::string(os::findResource(codeToText(type), id));
  if (bytes.empty()) return {};
  return {bytesToHandle(procs, bytes), static_cast<int32_t>(bytes.size())};
}

}  // namespace host
