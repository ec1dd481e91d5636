/*
 * Reads one layer record from the stream into a PsdLayer: the fixed fields, the mask data, the
 * name and then the tagged blocks. The steps follow the order of the file, and later ones build on
 * earlier ones: bounds are judged by the channel list, and the layer's kind is set first from the
 * blending fields and may then be replaced by the mask data, the background test and the blocks.
 */
#include "flaexport/psd/layer_record.h"

#include <algorithm>

#include "flaexport/errors.h"
#include "flaexport/psd/channel_rows.h"

namespace kestrow {
namespace {

constexpr uint8_t kHiddenFlag = 0x02;
constexpr size_t kBackgroundChannelCount = 3;

// Mask data: bounds, default colour and flags; then either parameters or, from this size on, the
// same three again for the mask that counts.
constexpr uint32_t kMaskSize = 18;
constexpr uint32_t kMaskSizeWithRealValues = 36;
constexpr uint8_t kMaskParametersFlag = 0x10;

enum class SectionType : uint32_t { kOpenSet = 1, kClosedSet = 2, kSetEnd = 3 };

// A shorter 'luni' block holds a name that the counted string has room for too.
constexpr uint64_t kMinUnicodeNameBlock = 61;

Rect readBounds(PsdStream& stream) {
  Rect bounds;
  bounds.top = stream.readI32();
  bounds.left = stream.readI32();
  bounds.bottom = stream.readI32();
  bounds.right = stream.readI32();
  return bounds;
}

// Some programs mark a layer or mask without pixels by bounds that are inside out or far away.
Rect checkedBounds(const Rect& bounds, const PsdLayer& layer, bool ofMask) {
  // Bounds that have an area and lie within the limits are kept as they are. Others become an
  // empty rectangle, or an error if they have an area and a channel holds pixels for them.
  const Rect limits{-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
  if (bounds.left < bounds.right && bounds.top < bounds.bottom && limits.contains(bounds)) {
    return bounds;
  }
  const bool hasPixels =
      std::any_of(layer.channels.begin(), layer.channels.end(), [&](StoredChannel channel) {
        // A channel of no more than its compression field, 2 bytes, has no pixels. For a mask the
        // user mask channel counts, for a layer the others.
        return (channel.id == ChannelId::kUserMask) == ofMask &&
               channel.length > sizeof(Compression);
      });
  require(bounds.area() == 0 || !hasPixels, ErrorCode::kBadFile);
  return {};
}

void readChannelList(PsdStream& stream, PsdLayer& layer) {
  for (uint16_t count = stream.readU16(); count > 0; --count) {
    const int16_t id = stream.readI16();
    layer.addChannel(id, stream.readU32());
  }
}

void readBlending(PsdStream& stream, PsdLayer& layer) {
  stream.skip(2 * sizeof(FourCharCode));  // Every layer is drawn in the normal blend mode.
  layer.opacity = stream.readU8();
  layer.kind = stream.readU8() == 0 ? LayerKind::kBase : LayerKind::kClipped;
  layer.visible = (stream.readU8() & kHiddenFlag) == 0;
  stream.skip(1);
}

void readMaskData(PsdStream& stream, PsdLayer& layer) {
  const uint32_t size = stream.readU32();
  const PsdStream::Section data(stream, size);
  // Without a full set of 18 bytes the layer gets no mask, and the section takes care of what is
  // stored.
  if (size < kMaskSize) return;

  LayerMask& mask = layer.mask.emplace();
  mask.bounds = readBounds(stream);
  mask.defaultColor = stream.readU8();
  mask.flags = stream.readU8();
  // The second set is stored in another order than the first: flags, colour, then bounds. It
  // replaces all three values.
  if (size >= kMaskSizeWithRealValues && (mask.flags & kMaskParametersFlag) == 0) {
    mask.flags = stream.readU8();
    mask.defaultColor = stream.readU8();
    mask.bounds = readBounds(stream);
  }
  mask.bounds = checkedBounds(mask.bounds, layer, /*ofMask=*/true);
  // This replaces the kind set by readBlending, so it must run after it.
  if (layer.bounds.area() == 0) layer.kind = LayerKind::kEmpty;
}

void rename(PsdLayer& layer, std::string name) {
  std::replace(name.begin(), name.end(), '\r', ' ');
  // An empty name keeps the one the layer already has, which is how the default name survives.
  if (!name.empty()) layer.name = std::move(name);
}

void readSectionType(PsdStream& stream, PsdLayer& layer) {
  // Any other type leaves the kind unchanged.
  switch (static_cast<SectionType>(stream.readU32())) {
    case SectionType::kOpenSet:
    case SectionType::kClosedSet: layer.kind = LayerKind::kSet; break;
    case SectionType::kSetEnd: layer.kind = LayerKind::kSetEnd; break;
  }
}

void readTypeBlock(PsdStream& stream, FourCharCode key, PsdLayer& layer) {
  std::optional<TextInfo> info = readTextInfo(stream, key);
  // A block that gives no text leaves the layer's kind alone, so it is treated like a layer of
  // pixels.
  if (!info || info->text.empty()) return;
  layer.text = std::move(info);
  layer.kind = LayerKind::kText;
}

void readBlocks(PsdStream& stream, int32_t globalAngle, const PatternFinder& findPattern,
                PsdLayer& layer) {
  bool ignoreLegacyEffects = false;
  // Less than a signature is padding.
  while (stream.remaining() >= sizeof(FourCharCode)) {
    require(stream.readU32() == "8BIM"_id, ErrorCode::kBadResource);
    const FourCharCode key = stream.readU32();
    // Each block gets its own section, so a key without a case, or a block read only in part, does
    // not disturb the next signature.
    const PsdStream::Section block(stream, stream.readU32());
    switch (key) {
      case "TySh"_id:
      case "tySh"_id: readTypeBlock(stream, key, layer); break;
      case "lfx2"_id:
        // Once set, this stays set, even if a further 'lfx2' block is not understood. The operator
        // evaluates its right side regardless, so each such block is read.
        ignoreLegacyEffects |=
            readDescriptorEffects(stream, globalAngle, findPattern, layer.effects);
        break;
      case "lrFX"_id:
        if (!ignoreLegacyEffects) readLegacyEffects(stream, globalAngle, layer.effects);
        break;
      case "lnsr"_id:
        if (stream.readU32() == "lset"_id && layer.name == "</Layer set>") {
          layer.kind = LayerKind::kSetEnd;
        }
        break;
      case "lsct"_id: readSectionType(stream, layer); break;
      case "luni"_id:
        if (stream.remaining() >= kMinUnicodeNameBlock) rename(layer, stream.readUnicodeString(4));
        break;
      case "lyid"_id: layer.id = stream.readI32(); break;
    }
  }
}

}  // namespace

PsdLayer readLayerRecord(PsdStream& stream, const PsdDocument& document,
                         const PatternFinder& findPattern) {
  // The number of layers already in the document is this layer's index, so the caller has to
  // append each layer before reading the next.
  const size_t index = document.layers.size();
  PsdLayer layer;
  if (index < document.groupIds.size()) layer.groupId = document.groupIds[index];
  layer.bounds = readBounds(stream);
  readChannelList(stream, layer);
  // Has to follow the channel list, which tells whether odd bounds can be accepted.
  layer.bounds = checkedBounds(layer.bounds, layer, /*ofMask=*/false);
  readBlending(stream, layer);

  const PsdStream::Section extraData(stream, stream.readU32());
  readMaskData(stream, layer);
  stream.skip(stream.readU32());  // The blending ranges.
  // The default stands if the stored name is empty. The name must be set before the blocks are
  // read, as 'lnsr' compares it.
  layer.name = "Layer " + std::to_string(index);
  rename(layer, stream.readCountedString(4));
  // The lowest layer with exactly three channels, and so with no room for transparency beside the
  // colours, is the background.
  const bool isBackground = index == 0 && layer.channels.size() == kBackgroundChannelCount;
  if (isBackground) layer.kind = LayerKind::kBackground;
  readBlocks(stream, document.globalAngle, findPattern, layer);

  // Set after the blocks, so that a 'luni' name cannot replace it.
  if (isBackground) layer.name = "Background";
  // An id still at -1 gives way to the index.
  if (layer.id == -1) layer.id = static_cast<int32_t>(index);
  return layer;
}

}  // namespace kestrow
