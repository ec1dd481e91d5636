/*
 * Turns a seekable source into bounds-checked reads of big-endian numbers, blocks and strings.
 * They all end in read(), which checks the count against limit_ and moves the source only if it is
 * not yet at position_. Section and Excursion change limit_ and position_ for a scope and restore
 * them in their destructors, also when an error is thrown, so they have to end in the reverse
 * order of their creation.
 */
#include "flaexport/psd/psd_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <sstream>

#include "flaexport/errors.h"
#include "platform/os/files.h"

namespace kestrow {
namespace {

std::string untilNul(std::string text) {
  // Without a NUL, find() gives npos, and the minimum keeps the whole text.
  text.resize(std::min(text.find('\0'), text.size()));
  return text;
}

}  // namespace

PsdStream PsdStream::open(const std::string& path) {
  const size_t separator = path.find_last_of({'/', os::directorySeparator()});
  return {std::make_unique<std::ifstream>(path, std::ios::binary),
          separator == std::string::npos ? path : path.substr(separator + 1)};
}

PsdStream PsdStream::fromBytes(const std::string& bytes, const std::string& fileName) {
  return {std::make_unique<std::istringstream>(bytes), fileName};
}

PsdStream::PsdStream(std::unique_ptr<std::istream> source, std::string fileName)
    : source_(std::move(source)), fileName_(std::move(fileName)) {
  const std::streamoff size = source_->seekg(0, std::ios::end).tellg();
  // A file that did not open leaves the source in a failed state, for which tellg() gives -1.
  require(size >= 0, ErrorCode::kBadFile);
  // The source now stands at its end while position_ is 0, so the first read seeks back to the
  // start.
  size_ = limit_ = sourcePosition_ = static_cast<uint64_t>(size);
}

void PsdStream::expect(uint64_t count) const { require(count <= remaining(), ErrorCode::kBadFile); }

void PsdStream::read(std::span<uint8_t> buffer) {
  expect(buffer.size());
  if (buffer.empty()) return;
  if (sourcePosition_ != position_) source_->seekg(static_cast<std::streamoff>(position_));
  source_->read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
  require(source_->good(), ErrorCode::kBadFile);
  sourcePosition_ = position_ += buffer.size();
}

uint64_t PsdStream::readNumber(size_t byteCount) {
  std::array<uint8_t, sizeof(uint64_t)> buffer;
  const auto bytes = std::span(buffer).first(byteCount);
  read(bytes);
  uint64_t value = 0;
  // The bytes 01 02 give 1 << 8 | 2, which is 258.
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

double PsdStream::readF64() { return std::bit_cast<double>(readNumber(sizeof(double))); }

OwnedBlock PsdStream::readBytes(uint64_t count) {
  expect(count);
  OwnedBlock block(count);
  read(block.bytes());
  return block;
}

std::string PsdStream::readText(uint64_t count) {
  expect(count);
  std::string text(static_cast<size_t>(count), '\0');
  read({reinterpret_cast<uint8_t*>(text.data()), text.size()});
  return text;
}

std::string PsdStream::readCountedString(uint32_t multiple) {
  const uint8_t length = readU8();
  std::string text = untilNul(readText(length));
  // An empty string is never stored as its length byte alone.
  const uint64_t stored = std::max<uint64_t>(roundUpToMultiple(1 + length, multiple), 2);
  // The padding follows from the stored length, not from the text cut at a NUL: with a multiple of
  // 4, 5 characters and their length byte fill 8 bytes, so 2 are skipped.
  skip(stored - 1 - length);
  return text;
}

std::string PsdStream::readUnicodeString(uint32_t multiple) {
  skip(2);  // The high half of the count.
  const uint32_t count = readU16();
  const std::string units = readText(2 * count);
  std::string text;
  // 00 E9 gives the byte E9, while 20 AC gives '?'. A surrogate pair gives two of them.
  for (size_t i = 0; i < units.size(); i += 2) text += units[i] == 0 ? units[i + 1] : '?';
  // Some writers leave the padding out at the end of a block.
  skip(std::min(roundUpToMultiple(units.size(), multiple) - units.size(), remaining()));
  return untilNul(std::move(text));
}

// In 32 bits, a count of 0x80000000 would double to 0 and pass the check.
void PsdStream::skipUnicodeBlock() { skip(uint64_t{2} * readU32()); }

void PsdStream::skip(uint64_t count) {
  expect(count);
  position_ += count;
}

void PsdStream::seek(uint64_t position) {
  require(position <= limit_, ErrorCode::kBadFile);
  position_ = position;
}

PsdStream::Section::Section(PsdStream& stream, uint64_t length)
    : stream_(stream), outerLimit_(stream.limit_) {
  // Checked against the outer limit before anything changes, so an inner Section cannot reach
  // beyond the one around it.
  stream.expect(length);
  stream.limit_ = stream.position_ + length;
}

// The old limit, which is the Section's end, becomes the position as the outer limit returns.
PsdStream::Section::~Section() { stream_.position_ = std::exchange(stream_.limit_, outerLimit_); }

PsdStream::Excursion::Excursion(PsdStream& stream, uint64_t position)
    : stream_(stream), homePosition_(stream.position_), homeLimit_(stream.limit_) {
  // This must come before the changes, because the destructor does not run if the constructor
  // throws.
  require(position <= stream.size_, ErrorCode::kBadFile);
  stream.position_ = position;
  stream.limit_ = stream.size_;
}

PsdStream::Excursion::~Excursion() {
  stream_.position_ = homePosition_;
  stream_.limit_ = homeLimit_;
}

}  // namespace kestrow
