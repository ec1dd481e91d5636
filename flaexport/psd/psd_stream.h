// The bytes of a layered document: big-endian numbers and the format's kinds of string.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>

#include "flaexport/allocator.h"

namespace kestrow {

// The smallest multiple of `multiple` that is not below `value`. A multiple of 0 changes nothing.
constexpr uint64_t roundUpToMultiple(uint64_t value, uint64_t multiple) {
  return multiple == 0 ? value : (value + multiple - 1) / multiple * multiple;
}

// Whatever would pass the end of the file, or of the innermost Section, throws kBadFile before it
// allocates anything. So a length taken from the file needs no other check.
class PsdStream {
 public:
  class Section;
  class Excursion;

  // Throws kBadFile if the file cannot be opened.
  static PsdStream open(const std::string& path);
  static PsdStream fromBytes(const std::string& bytes, const std::string& fileName = "");

  // The last part of the path.
  const std::string& fileName() const { return fileName_; }

  uint8_t readU8() { return static_cast<uint8_t>(readNumber(1)); }
  uint16_t readU16() { return static_cast<uint16_t>(readNumber(2)); }
  int16_t readI16() { return static_cast<int16_t>(readNumber(2)); }
  uint32_t readU32() { return static_cast<uint32_t>(readNumber(4)); }
  int32_t readI32() { return static_cast<int32_t>(readNumber(4)); }
  double readF64();

  void read(std::span<uint8_t> buffer);
  OwnedBlock readBytes(uint64_t count);

  // Exactly `count` bytes, NULs and all.
  std::string readText(uint64_t count);

  // A length byte and the characters, together padded to a multiple. The text ends at a NUL.
  std::string readCountedString(uint32_t multiple);

  // A count and UTF-16 characters, the latter padded to a multiple. The text is Latin-1, with '?'
  // for every other character, and ends at a NUL.
  std::string readUnicodeString(uint32_t multiple);
  void skipUnicodeBlock();

  uint64_t tell() const { return position_; }
  uint64_t remaining() const { return limit_ - position_; }
  void skip(uint64_t count);
  void seek(uint64_t position);

 private:
  PsdStream(std::unique_ptr<std::istream> source, std::string fileName);

  uint64_t readNumber(size_t byteCount);
  void expect(uint64_t count) const;

  std::unique_ptr<std::istream> source_;
  std::string fileName_;
  uint64_t size_ = 0;
  uint64_t limit_ = 0;
  uint64_t position_ = 0;
  // The source follows only when something is read, so that moving about cannot fail.
  uint64_t sourcePosition_ = 0;
};

// Confines the stream to its next `length` bytes, and leaves it after them however much was read.
class PsdStream::Section {
 public:
  Section(PsdStream& stream, uint64_t length);
  ~Section();
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

 private:
  PsdStream& stream_;
  uint64_t outerLimit_;
};

// Moves the stream anywhere in the file, out of any Section, and brings it back afterwards.
class PsdStream::Excursion {
 public:
  Excursion(PsdStream& stream, uint64_t position);
  ~Excursion();
  Excursion(const Excursion&) = delete;
  Excursion& operator=(const Excursion&) = delete;

 private:
  PsdStream& stream_;
  uint64_t homePosition_;
  uint64_t homeLimit_;
};

}  // namespace kestrow
