#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// An empty folder of a test's own, removed with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Paths use '/' on every system, so they can be pasted into Lisp text.
  std::string path() const { return path_.generic_string(); }
  std::string path(std::string_view name) const { return (path_ / name).generic_string(); }

  // Makes a file, and the folders that lead to it. Returns its path.
  std::string write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};
