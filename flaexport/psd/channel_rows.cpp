/*
 * Reads one channel of a layer and keeps its rows as stored until they are wanted. readChannelRows
 * takes the compression, then the length of each row, then the bytes of all rows in one piece.
 * Indexing the ChannelRows gives a view of one stored row, and its decode fills a row of pixels.
 * Data too short for the bounds raise kBadFile.
 */
#include "flaexport/psd/channel_rows.h"

#include <algorithm>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

// At its best, PackBits stores 128 equal bytes in two.
constexpr int64_t kBestPacking = 64;
constexpr int8_t kNoOperation = -128;

void unpackBits(std::span<const uint8_t> packed, std::span<uint8_t> row) {
  while (!row.empty()) {
    require(!packed.empty(), ErrorCode::kBadFile);
    const auto header = static_cast<int8_t>(packed.front());
    packed = packed.subspan(1);
    // Must be tested before the count is worked out, since -128 would otherwise pass for a run of
    // 1 + 128 = 129 bytes.
    if (header == kNoOperation) continue;

    const bool isLiteral = header >= 0;
    // A header of 2 copies the next 3 bytes, and one of -2 repeats the next byte 3 times. A run
    // that goes past the end of the row is cut there.
    const size_t count = std::min<size_t>(isLiteral ? 1 + header : 1 - header, row.size());
    const size_t consumed = isLiteral ? count : 1;
    require(consumed <= packed.size(), ErrorCode::kBadFile);
    if (isLiteral) {
      std::copy_n(packed.data(), count, row.data());
    } else {
      std::fill_n(row.data(), count, packed.front());
    }
    packed = packed.subspan(consumed);
    row = row.subspan(count);
  }
}

}  // namespace

Compression toCompression(uint16_t stored) {
  require(stored <= static_cast<uint16_t>(Compression::kPackBits), ErrorCode::kBadFile);
  return static_cast<Compression>(stored);
}

void ChannelRow::decode(std::span<uint8_t> row) const {
  if (compression == Compression::kPackBits) return unpackBits(stored, row);
  require(stored.size() >= row.size(), ErrorCode::kBadFile);
  std::copy_n(stored.data(), row.size(), row.data());
}

std::vector<uint32_t> readRowLengths(PsdStream& stream, const Rect& bounds,
                                     Compression compression) {
  std::vector<uint32_t> lengths;
  if (bounds.area() == 0) return lengths;
  if (compression == Compression::kRaw) {
    // A raw row takes one byte per pixel. The test comes before the list is made, so a false
    // height fails before it can claim memory.
    require(static_cast<uint64_t>(bounds.area()) <= stream.remaining(), ErrorCode::kBadFile);
    lengths.assign(bounds.height(), bounds.width());
    return lengths;
  }
  for (int32_t row = 0; row < bounds.height(); ++row) {
    lengths.push_back(stream.readU16());
    // A row 1000 wide needs at least 16 bytes, as 15 * 64 = 960 falls short.
    require(lengths.back() * kBestPacking >= bounds.width(), ErrorCode::kBadFile);
  }
  return lengths;
}

ChannelRows::ChannelRows(PsdStream& stream, const std::vector<uint32_t>& lengths,
                         Compression compression)
    : compression_(compression), offsets_{0} {
  uint64_t total = 0;
  // There is one more offset than there are rows: lengths 3 and 5 give 0, 3, 8. Row 1 is then the
  // bytes from 3 up to 8, and an index must be less than the number of lengths.
  for (const uint32_t length : lengths) offsets_.push_back(static_cast<size_t>(total += length));
  bytes_ = stream.readBytes(total);
}

ChannelRow ChannelRows::operator[](size_t index) const {
  return {bytes_.bytes().subspan(offsets_[index], offsets_[index + 1] - offsets_[index]),
          compression_};
}

ChannelRows readChannelRows(PsdStream& stream, uint32_t length, const Rect& bounds) {
  const PsdStream::Section channel(stream, length);
  // A channel with nothing in it may name any compression, or none.
  const bool isBare = bounds.area() == 0 && length <= sizeof(Compression);
  const Compression compression = isBare ? Compression::kRaw : toCompression(stream.readU16());
  // The lengths are read as an argument, hence before the constructor reads the rows that follow
  // them in the stream.
  return {stream, readRowLengths(stream, bounds, compression), compression};
}

}  // namespace kestrow
