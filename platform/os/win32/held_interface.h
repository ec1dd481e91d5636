// An interface of a system object, released when the last holder lets it go.
#pragma once

#include <objbase.h>

#include <memory>

namespace os {

struct InterfaceReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using HeldInterface = std::unique_ptr<Interface, InterfaceReleaser>;

}  // namespace os
