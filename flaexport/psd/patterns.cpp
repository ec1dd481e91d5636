/*
 * Lists a document's patterns up front, noting only where each one's channel data lies, and
 * decodes a pattern when it is first looked up. Both steps move a stream that the caller is still
 * reading, so each works inside an Excursion that puts it back. A kBadFile error ends only the
 * step it occurs in, while other errors reach the caller.
 */
#include "flaexport/psd/patterns.h"

#include <algorithm>

#include "flaexport/errors.h"
#include "flaexport/psd/layer_pixels.h"
#include "flaexport/psd/psd_document.h"

namespace kestrow {
namespace {

constexpr uint32_t kPatternVersion = 1;

// Both only repeat what the pattern's own head says.
constexpr uint64_t kChannelListHeadSize = 28;
constexpr uint64_t kChannelHeadSize = 30;

// A damaged pattern costs the effect that uses it, not the document.
template <typename Action>
void ignoringDamage(Action action) {
  try {
    action();
  } catch (const Error& error) {
    if (error.code() != ErrorCode::kBadFile) throw;
  }
}

ChannelRows readPatternChannel(PsdStream& stream, const Rect& bounds) {
  stream.skip(kChannelHeadSize);
  const Compression compression = toCompression(stream.readU8());
  return {stream, readRowLengths(stream, bounds, compression), compression};
}

}  // namespace

PatternTable::PatternTable(PsdStream& stream, uint64_t layerInfoEnd) : stream_(stream) {
  const PsdStream::Excursion excursion(stream, layerInfoEnd);
  // What was listed before the damage stays in the table.
  ignoringDamage([&] { listPatterns(); });
}

void PatternTable::listPatterns() {
  stream_.skip(stream_.readU32());  // The global mask.
  if (stream_.readU32() != "8BIM"_id || stream_.readU32() != "Patt"_id) return;
  const PsdStream::Section block(stream_, stream_.readU32());
  while (stream_.remaining() > 0) listPattern();
}

void PatternTable::listPattern() {
  const uint64_t length = roundUpToMultiple(stream_.readU32(), 4);
  // The last pattern may lack its padding: a length of 5 becomes 8, but is cut to what the block
  // still holds. The Section then leaves the stream at the next pattern.
  const PsdStream::Section pattern(stream_, std::min(length, stream_.remaining()));
  const uint32_t version = stream_.readU32();
  const uint32_t mode = stream_.readU32();
  Entry entry;
  entry.isGray = mode == kGrayMode;
  entry.bounds.bottom = stream_.readU16();
  entry.bounds.right = stream_.readU16();
  require(
      version == kPatternVersion && (entry.isGray || mode == kRgbMode) && entry.bounds.area() > 0,
      ErrorCode::kBadFile);
  stream_.skipUnicodeBlock();
  const std::string id = stream_.readCountedString(0);
  entry.dataOffset = stream_.tell();
  entry.dataLength = stream_.remaining();
  // Of two patterns with the same id, the first is kept.
  entries_.emplace(id, entry);
}

std::shared_ptr<const LayerImage> PatternTable::findPattern(const std::string& id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.image) {
    ignoringDamage([&] { entry.image = std::make_shared<LayerImage>(decode(entry)); });
  }
  if (entry.image) return entry.image;
  // A pattern that failed once is dropped, so that later lookups do not decode it again.
  entries_.erase(found);
  return nullptr;
}

LayerImage PatternTable::decode(const Entry& entry) {
  // Declared first and so destroyed last: the Section must restore its limit before the Excursion
  // brings back the caller's.
  const PsdStream::Excursion excursion(stream_, entry.dataOffset);
  const PsdStream::Section data(stream_, entry.dataLength);
  stream_.skip(kChannelListHeadSize);
  const ChannelRows first = readPatternChannel(stream_, entry.bounds);
  if (entry.isGray) return decodeColors(entry.bounds, first, first, first);
  // Read before the call, since the order in which arguments are evaluated is not fixed.
  const ChannelRows green = readPatternChannel(stream_, entry.bounds);
  const ChannelRows blue = readPatternChannel(stream_, entry.bounds);
  return decodeColors(entry.bounds, first, green, blue);
}

}  // namespace kestrow
