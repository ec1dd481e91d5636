/*
 * Writes the page as a head, the layers from the bottom up and a tail, each built on a record
 * template. Layers are numbered from 1 in the order given, and the first is the one that spells
 * out the bitmap class.
 */
#include "flaexport/fla/page_stream.h"

#include "resources/kestrow/ids.h"

namespace kestrow {
namespace {

using namespace std::string_view_literals;

// A class is spelled out where it first occurs in a stream, and referred to after that.
constexpr auto kBitmapClass =
    "\x01\x00\xFF\xFF\x01\x00\x0A\x00"
    "CPicBitmap"sv;
constexpr auto kBitmapClassReference = "\x01\x00\x07\x80"sv;

// In a layer's head.
constexpr Field kX{29, 4};
constexpr Field kY{33, 4};
constexpr Field kLayerNumber{37, 1};
// In a layer's tail.
constexpr Field kIsLast{0, 1};
constexpr Field kIsHidden{1, 1};
// In the page's tail.
constexpr Field kNextLayerNumber{12, 1};

std::string populatePageLayerData(std::string head, std::string tail, const FlashLayer& layer,
                                  int layerNumber, bool isLast) {
  // The bounds include the border, so a layer at x = 10 starts at 9 and is stored as 180.
  writeLittleEndian(head, kX, twips(layer.media.bounds().left));
  writeLittleEndian(head, kY, twips(layer.media.bounds().top));
  writeLittleEndian(head, kLayerNumber, layerNumber);
  writeLittleEndian(tail, kIsLast, isLast);
  writeLittleEndian(tail, kIsHidden, !layer.visible);
  // The length is a single byte, so a longer name is cut to 255 bytes.
  return head + counted(layer.name.substr(0, UINT8_MAX)) + tail;
}

void writePageLayer(RecordWriter& stream, const FlashLayer& layer, int layerNumber, bool isLast) {
  stream.write(layerNumber == 1 ? kBitmapClass : kBitmapClassReference);
  stream.write(populatePageLayerData(stream.load(IDR_LAYER_HEAD), stream.load(IDR_LAYER_TAIL),
                                     layer, layerNumber, isLast));
  if (!isLast) stream.write(stream.load(IDR_LAYER_SEPARATOR));
}

}  // namespace

void writePage(RecordWriter& stream, const std::vector<FlashLayer>& layers) {
  stream.write(stream.load(IDR_PAGE_HEAD));
  if (layers.empty()) {
    stream.write(stream.load(IDR_EMPTY_PAGE));
    return;
  }
  int layerNumber = 1;
  for (const FlashLayer& layer : layers) {
    // Compares addresses, so a layer with the same contents as the last one is not taken for it.
    writePageLayer(stream, layer, layerNumber++, &layer == &layers.back());
  }
  std::string tail = stream.load(IDR_PAGE_TAIL);
  // One past the last number used: three layers leave 4 here.
  writeLittleEndian(tail, kNextLayerNumber, layerNumber);
  stream.write(tail);
}

}  // namespace kestrow
