// The streams of a Flash document, written record by record.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "flaexport/little_endian.h"
#include "flaexport/resource_source.h"
#include "platform/os/compound_file.h"

namespace kestrow {

// Positions and sizes are stored in twentieths of a pixel.
constexpr int64_t twips(int32_t pixels) { return int64_t{pixels} * 20; }

// The document cannot be written. The text is for the user.
class FlashError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text after its length byte. It must not be longer than that can tell.
std::string counted(std::string_view text);

// One stream. Whatever fails throws a FlashError.
class RecordWriter {
 public:
  // `role` is what the messages call the stream.
  RecordWriter(os::CompoundFile& storage, const std::string& name, const std::string& role,
               ResourceSource& templates);

  // A copy of a record template, for the caller to patch.
  std::string load(int id) const;

  void write(std::span<const uint8_t> bytes);
  void write(std::string_view record);
  void commit();

 private:
  void check(bool written) const;

  std::string role_;
  ResourceSource& templates_;
  std::unique_ptr<os::CompoundFile::Stream> stream_;
};

}  // namespace kestrow
