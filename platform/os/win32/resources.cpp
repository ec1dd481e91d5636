#include "platform/os/resources.h"

#include "platform/os/win32/module.h"
#include "platform/os/win32/resource_bytes.h"

namespace os {

std::string loadString(int id) {
  constexpr int kLongestEntry = 4097;
  char text[kLongestEntry + 1];
  return {text, static_cast<size_t>(LoadStringA(thisModule(), id, text, sizeof text))};
}

std::string_view findResource(const std::string& type, int id) {
  return resourceBytes(thisModule(), type.c_str(), MAKEINTRESOURCEA(id));
}

}  // namespace os
