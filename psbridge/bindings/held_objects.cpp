#include "psbridge/bindings/held_objects.h"

#include <map>

#include "psbridge/bindings/primitives.h"

namespace {

std::map<int32_t, HostObject> held;
int32_t lastNumber = 0;

OwnedDescriptor* findDescriptor(int32_t number) {
  const auto found = held.find(number);
  return found == held.end() ? nullptr : std::get_if<OwnedDescriptor>(&found->second);
}

}  // namespace

int32_t psHold(HostObject object) {
  held.emplace(++lastNumber, std::move(object));
  return lastNumber;
}

host::ActionDescriptor psHeldDescriptor(int32_t number) {
  const OwnedDescriptor* descriptor = findDescriptor(number);
  return descriptor ? descriptor->get() : nullptr;
}

OwnedDescriptor psTakeHeldDescriptor(int32_t number) {
  OwnedDescriptor* descriptor = findDescriptor(number);
  if (!descriptor) return nullptr;
  OwnedDescriptor taken = std::move(*descriptor);
  held.erase(number);
  return taken;
}

void psFreeHeldObjects() { held.clear(); }
