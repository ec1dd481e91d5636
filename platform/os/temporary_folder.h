#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// A new, empty folder, removed with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Paths use '/' on every system, so they can be pasted into Lisp text.
  std::string path() const;
  std::string path(std::string_view name) const { return path() + '/' + std::string(name); }

 private:
  std::filesystem::path path_;
};

}  // namespace os
