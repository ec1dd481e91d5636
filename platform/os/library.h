// Native libraries loaded at run time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// A loaded library. It stays loaded for the life of the process: what it registered with us, or
// with the toolkit, may be called at any later time.
class Library {
 public:
  // On failure, `whyNot` (if given) receives the system's explanation.
  static std::optional<Library> load(const std::string& path, std::string* whyNot = nullptr);

  // The exported function of that name, or null.
  template <typename Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(findAddress(name));
  }

  // The bytes of each of its resources of that type. Nothing where libraries have no resources.
  std::optional<std::vector<std::string_view>> resources(const char* type) const;

 private:
  explicit Library(void* handle) : handle_(handle) {}
  void* findAddress(const char* name) const;

  void* handle_;
};

}  // namespace os
