// Writing an OLE compound file: named streams inside one file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/os/files.h"

namespace os {

class CompoundFile {
 public:
  // The system's own code for what went wrong.
  using Status = int32_t;

  class Stream {
   public:
    virtual ~Stream() = default;

    virtual bool write(std::span<const uint8_t> bytes) = 0;
    virtual bool commit() = 0;
  };

  // Null on failure, with `status` set.
  static std::unique_ptr<CompoundFile> create(const std::string& path, Status& status);
  static std::unique_ptr<CompoundFile> create(FileReplacement& draft, Status& status);

  // The path in UTF-16, read as the system reads its names of files.
  static std::u16string widePath(const std::string& path);

  virtual ~CompoundFile() = default;

  // Null on failure, with `status` set. The name is ASCII. One stream is written at a time, and is
  // destroyed before the next is made or the file committed.
  virtual std::unique_ptr<Stream> createStream(const std::string& name, Status& status) = 0;

  // Completes and closes the file.
  virtual bool commit() = 0;
};

}  // namespace os
