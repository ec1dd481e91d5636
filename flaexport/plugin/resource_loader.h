// The plug-in's own resources, held in the host's handles.
#pragma once

#include <vector>

#include "flaexport/resource_source.h"
#include "platform/host/handle_suites.h"

namespace kestrow {

// Throws kNoMemory when the host has no room for a resource.
class ResourceLoader final : public ResourceSource {
 public:
  explicit ResourceLoader(const host::HandleProcs* procs) : procs_(procs) {}
  ~ResourceLoader() override { releaseAll(); }
  ResourceLoader(const ResourceLoader&) = delete;
  ResourceLoader& operator=(const ResourceLoader&) = delete;

  std::string_view load(FourCharCode type, int id) override;
  std::string_view getString(int id) override;
  void releaseAll() override;

 private:
  const host::HandleProcs* procs_;
  // All locked.
  std::vector<host::Handle> handles_;
};

}  // namespace kestrow
