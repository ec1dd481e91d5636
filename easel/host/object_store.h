// Objects that a plug-in holds by opaque handles.
#pragma once

#include <cstdint>
#include <map>

namespace easel {

// A handle is never given out twice and points to nothing, so one that is stale is noticed here
// and one that is dereferenced faults. It fills a whole word, as a real address may.
template <typename Handle, typename Object>
class ObjectStore {
 public:
  Handle add(Object object) {
    static uintptr_t last = UINTPTR_MAX / 2;
    const auto handle = reinterpret_cast<Handle>(++last);
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  Object* find(Handle handle) {
    const auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : &found->second;
  }

  bool remove(Handle handle) { return objects_.erase(handle) > 0; }

  int size() const { return static_cast<int>(objects_.size()); }

 private:
  std::map<Handle, Object> objects_;
};

}  // namespace easel
