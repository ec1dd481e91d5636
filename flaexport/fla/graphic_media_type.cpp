/*
 * Turns a layer's pixels into a zlib-compressed bitmap and writes that as a media record. The
 * constructor lays the pixels out inside their border and compresses them, using two working
 * blocks that the caller lends and that grow to the largest layer so far. writeMedia then only
 * patches a header and cuts the compressed bytes into chunks, so it can run long after the image
 * is gone.
 */
#include "flaexport/fla/graphic_media_type.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "flaexport/errors.h"
#include "resources/kestrow/ids.h"

namespace kestrow {
namespace {

constexpr Field kRowBytes{2, 2};
constexpr Field kWidth{4, 2};
constexpr Field kHeight{6, 2};
constexpr Field kWidthInTwips{12, 4};
constexpr Field kHeightInTwips{20, 4};
constexpr Field kFirstChunkSize{26, 2};

constexpr size_t kChunkSize = 2048;
// The first chunk of a small bitmap is just the zlib header.
constexpr size_t kSmallFirstChunkSize = 2;
constexpr int64_t kMaxSmallArea = UINT16_MAX;

// The fields lie in the order of the bitmap's bytes, and bitmapOf writes them straight into it, so
// neither their order nor their size may change.
struct Argb {
  uint8_t alpha;
  uint8_t red;
  uint8_t green;
  uint8_t blue;

  bool operator==(const Argb&) const = default;
};

Argb premultiplied(const Pixel& pixel) {
  const auto scaled = [&](uint8_t value) {
    // An opaque 255 becomes (255 * 255 + 1) >> 8 = 254, and an alpha of 0 makes the colours 0.
    return static_cast<uint8_t>((value * pixel.alpha + 1) >> 8);
  };
  return {pixel.alpha, scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue)};
}

// The block's first `size` bytes, after replacing it if it has fewer.
std::span<uint8_t> roomIn(OwnedBlock& block, uint64_t size) {
  if (block.size() < size) {
    block = {};
    block = OwnedBlock(size, "GraphicMediaType::writeMedia", __LINE__);
  }
  return block.bytes().first(static_cast<size_t>(size));
}

std::span<const uint8_t> bitmapOf(const LayerImage& image, const Rect& bounds, OwnedBlock& room) {
  const std::span<uint8_t> bitmap = roomIn(room, bounds.area() * sizeof(Argb));
  // The block may still hold the previous layer's pixels. Clearing it also makes the border, which
  // the loop below does not touch.
  std::fill_n(bitmap.data(), bitmap.size(), 0);
  Argb* inner = reinterpret_cast<Argb*>(bitmap.data()) + kBitmapBorder;
  for (int32_t y = image.bounds().top; y < image.bounds().bottom; ++y) {
    const std::span<const Pixel> row = image.pixels(y);
    std::transform(row.begin(), row.end(), inner + ptrdiff_t{y - bounds.top} * bounds.width(),
                   premultiplied);
  }
  return bitmap;
}

OwnedBlock deflated(std::span<const uint8_t> bytes, OwnedBlock& room) {
  // Level 1 never adds as much as a hundredth. zlib's own bound can overflow its 32-bit lengths.
  constexpr uint64_t kFraming = 64;
  const uint64_t worstCase = uint64_t{bytes.size()} + bytes.size() / 100 + kFraming;
  require(worstCase <= std::numeric_limits<uLong>::max(), ErrorCode::kNoMemory);
  const std::span<uint8_t> buffer = roomIn(room, worstCase);
  auto size = static_cast<uLongf>(buffer.size());
  const int status =
      compress2(buffer.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_SPEED);
  require(status == Z_OK, ErrorCode::kNoMemory);

  // The working buffer stays for the next layer; this one keeps a copy of just the size that came
  // out.
  OwnedBlock exact(size);
  std::copy_n(buffer.data(), size, exact.data());
  return exact;
}

// Removes up to `size` bytes from the front and returns them.
std::span<const uint8_t> take(std::span<const uint8_t>& bytes, size_t size) {
  const auto front = bytes.first(std::min(size, bytes.size()));
  bytes = bytes.subspan(front.size());
  return front;
}

void writeChunkSize(RecordWriter& stream, size_t size) {
  std::string bytes(2, '\0');
  writeLittleEndian(bytes, {0, bytes.size()}, static_cast<int64_t>(size));
  stream.write(bytes);
}

}  // namespace

// bounds_ must stay declared before compressed_, whose initialiser reads it.
GraphicMediaType::GraphicMediaType(const LayerImage& image, Workspace& workspace)
    : bounds_(image.bounds().grownBy(kBitmapBorder)),
      compressed_(deflated(bitmapOf(image, bounds_, workspace.bitmap), workspace.deflated)) {}

void GraphicMediaType::writeMedia(RecordWriter& stream) const {
  // The border counts: 100 by 100 pixels give 102 * 102 = 10404, a small bitmap, while 300 by 300
  // give 91204 and a first chunk of 2048 bytes.
  const size_t firstSize = bounds_.area() > kMaxSmallArea ? kChunkSize : kSmallFirstChunkSize;
  std::string head = stream.load(IDR_MEDIA_HEAD);
  writeLittleEndian(head, kRowBytes, bounds_.width() * int64_t{sizeof(Argb)});
  writeLittleEndian(head, kWidth, bounds_.width());
  writeLittleEndian(head, kHeight, bounds_.height());
  writeLittleEndian(head, kWidthInTwips, twips(bounds_.width()));
  writeLittleEndian(head, kHeightInTwips, twips(bounds_.height()));
  writeLittleEndian(head, kFirstChunkSize, static_cast<int64_t>(firstSize));
  stream.write(head);

  std::span<const uint8_t> rest = compressed_.bytes();
  const auto first = take(rest, firstSize);
  stream.write(first);
  // The head has already stated the full size of the first chunk, so a short one is filled up with
  // zeros.
  stream.write(std::string(firstSize - first.size(), '\0'));
  while (!rest.empty()) {
    const auto chunk = take(rest, kChunkSize);
    writeChunkSize(stream, chunk.size());
    stream.write(chunk);
  }
  // A size of zero ends the chunks.
  writeChunkSize(stream, 0);
}

std::optional<Pixel> findSolidColor(const LayerImage& image, bool solidOnly) {
  const Rect& bounds = image.bounds();
  const Pixel first = image.at(bounds.left, bounds.top);
  // Testing one alpha is enough, as the comparison below includes it.
  if (solidOnly && first.alpha != kOpaque) return std::nullopt;
  const Argb reference = premultiplied(first);
  for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
    for (const Pixel pixel : image.pixels(y)) {
      // Compared as the bitmap would store them, where an opaque 1 and an opaque 2 both become 1.
      if (solidOnly && premultiplied(pixel) != reference) return std::nullopt;
      if (!solidOnly && pixel.alpha != 0) return pixel;
    }
  }
  return image.at(bounds.right - 1, bounds.bottom - 1);
}

}  // namespace kestrow
