/*
 * Searches the one table last registered, with strings held as resources of type kStringTable.
 */
#include "platform/os/resources.h"

#include "platform/os/posix/compiled_resources.h"

namespace os {
namespace {

// Initialized at compile time, so no later initialization can wipe out a registration made by a
// static object.
constinit std::span<const CompiledResource> registered;

}  // namespace

ResourceRegistration::ResourceRegistration(std::span<const CompiledResource> table) {
  // Only the span is kept, so the table must outlive the lookups.
  registered = table;
}

std::string loadString(int id) { return std::string(findResource(std::string(kStringTable), id)); }

std::string_view findResource(const std::string& type, int id) {
  for (const CompiledResource& resource : registered) {
    if (resource.id == id && resource.type == type) return resource.bytes;
  }
  return {};
}

}  // namespace os
