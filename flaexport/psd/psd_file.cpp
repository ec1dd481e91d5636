#include "flaexport/psd/psd_file.h"

#include <cstdlib>

#include "flaexport/errors.h"
#include "flaexport/psd/image_resources.h"
#include "flaexport/psd/layer_pixels.h"
#include "flaexport/psd/layer_record.h"
#include "flaexport/psd/patterns.h"

namespace kestrow {
namespace {

constexpr uint8_t kVersion = 1;
// After the signature, the version and six reserved bytes.
constexpr uint64_t kHeaderOffset = 12;
constexpr uint16_t kDepth = 8;

PsdLayer mergedImageOf(const PsdDocument& document, uint64_t offset) {
  PsdLayer layer;
  layer.name = document.name;
  layer.id = 0;
  layer.kind = LayerKind::kBackground;
  layer.bounds = {0, 0, document.width, document.height};
  layer.channelDataOffset = offset;
  layer.mergedChannelCount = document.channelCount;
  return layer;
}

// Passing over the data proves that all of it is there, even for layers that are never loaded.
void setChannelDataOffsets(PsdStream& stream, PsdDocument& document) {
  for (PsdLayer& layer : document.layers) {
    layer.channelDataOffset = stream.tell();
    for (const StoredChannel& channel : layer.channels) stream.skip(channel.length);
  }
}

}  // namespace

PsdFile::PsdFile(PsdStream stream) : stream_(std::move(stream)) {
  require(stream_.readU32() == "8BPS"_id, ErrorCode::kNotAPhotoshopFile);
  require(static_cast<uint8_t>(stream_.readU16()) == kVersion, ErrorCode::kBadVersion);
}

PsdDocument PsdFile::preread() {
  PsdDocument document = readHeader();
  stream_.skip(stream_.readU32());  // The colour table, which an RGB document has no use for.
  readImageResources(stream_, document);
  readLayerSection(document);
  if (document.layers.empty()) document.layers.push_back(mergedImageOf(document, stream_.tell()));
  document.hideLayersOfHiddenSets();
  return document;
}

PsdDocument PsdFile::readHeader() {
  stream_.seek(kHeaderOffset);
  PsdDocument document;
  document.name = stream_.fileName();
  document.channelCount = stream_.readU16();
  document.height = stream_.readI32();
  document.width = stream_.readI32();
  require(stream_.readU16() == kDepth, ErrorCode::kBadDepth);
  require(stream_.readU16() == kRgbMode, ErrorCode::kUnsupportedMode);
  for (const int32_t side : {document.width, document.height}) {
    require(side > 0 && side <= kMaxCoordinate, ErrorCode::kBadFile);
  }
  return document;
}

void PsdFile::readLayerSection(PsdDocument& document) {
  const PsdStream::Section section(stream_, stream_.readU32());
  if (stream_.remaining() == 0) return;
  const PsdStream::Section layerInfo(stream_, stream_.readU32());
  if (stream_.remaining() == 0) return;

  PatternTable patterns(stream_, stream_.tell() + stream_.remaining());
  const PatternFinder findPattern = [&](const std::string& id) { return patterns.findPattern(id); };
  // The sign only tells whether the merged image has transparency.
  for (int count = std::abs(stream_.readI16()); count > 0; --count) {
    document.layers.push_back(readLayerRecord(stream_, document, findPattern));
  }
  setChannelDataOffsets(stream_, document);
}

LayerImage PsdFile::loadLayer(const PsdLayer& layer) {
  // Some writers name a compression in a marker's empty channels that no other channel may have.
  require(!layer.isSetMarker() || layer.bounds.area() > 0, ErrorCode::kEmptyLayer);
  const PsdStream::Excursion excursion(stream_, layer.channelDataOffset);
  return render(layer, layer.mergedChannelCount
                           ? readMergedChannels(stream_, layer.bounds, *layer.mergedChannelCount)
                           : readChannels(stream_, layer));
}

}  // namespace kestrow
