// One channel of a layer, mask or pattern as the file stores it: a run of rows, raw or packed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "flaexport/psd/psd_stream.h"
#include "flaexport/raster/rect.h"

namespace kestrow {

enum class Compression : uint16_t { kRaw = 0, kPackBits = 1 };

// Throws kBadFile for any other than the two.
Compression toCompression(uint16_t stored);

// A stored row. It refers to the bytes of its ChannelRows.
struct ChannelRow {
  std::span<const uint8_t> stored;
  Compression compression;

  // Fills `row`, dropping what is stored beyond it. Throws kBadFile if too little is stored.
  void decode(std::span<uint8_t> row) const;
};

// Reads the table of stored lengths, which a raw channel does not have. Throws kBadFile for a row
// too short to be as wide as `bounds`: so once the rows are read, the file vouches for the area.
std::vector<uint32_t> readRowLengths(PsdStream& stream, const Rect& bounds,
                                     Compression compression);

class ChannelRows {
 public:
  // Reads the rows themselves.
  ChannelRows(PsdStream& stream, const std::vector<uint32_t>& lengths, Compression compression);

  // Counted from the top, from 0.
  ChannelRow operator[](size_t index) const;

 private:
  Compression compression_;
  // Where each row starts, and where the last one ends.
  std::vector<size_t> offsets_;
  OwnedBlock bytes_;
};

// Reads a layer's channel of `length` bytes: its compression, its table and its rows.
ChannelRows readChannelRows(PsdStream& stream, uint32_t length, const Rect& bounds);

}  // namespace kestrow
