#include "platform/host/resource_handles.h"

#include "platform/host/handles.h"
#include "platform/os/resources.h"

namespace host {
namespace {

std::string countedStringResource(int id) {
  const std::string text = os::loadString(id).substr(0, UINT8_MAX);
  return text.empty() ? text : static_cast<char>(text.size()) + text + '\0';
}

std::string inReadingOrder(FourCharCode code) {
  std::string text;
  for (const int shift : {24, 16, 8, 0}) text += static_cast<char>(code >> shift);
  return text;
}

}  // namespace

ResourceHandle loadResourceHandle(const HandleProcs* procs, FourCharCode type, int id) {
  const std::string bytes = type == kStringResource
                                ? countedStringResource(id)
                                : std::string(os::findResource(inReadingOrder(type), id));
  if (bytes.empty()) return {};
  return {bytesToHandle(procs, bytes), static_cast<int32_t>(bytes.size())};
}

}  // namespace host
