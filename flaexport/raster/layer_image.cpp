/*
 * Manages the pixels of an image, which lie either in a block of its own or, for a view, in
 * another image's block. The depth fixes the row size and the row size fixes the allocation, so
 * setBitsPerPixel must come before allocatePixels. Copies between images go by document position
 * through row(), which resolves the stored row order, so a bottom-up image can be copied to a
 * top-down one.
 */
#include "flaexport/raster/layer_image.h"

#include <algorithm>

#include "flaexport/errors.h"

namespace kestrow {
namespace {

constexpr uint64_t kRowAlignment = 4;
constexpr int32_t kBitsPerByte = 8;

// The place within a tile at which a run of tiles begins that was moved by `phase`.
int32_t firstTileIndex(int64_t phase, int32_t tileSize) {
  // A phase of 3 with tiles of 8 gives 5, so column 3 shows the tile's first column. The outer
  // remainder turns 8 into 0 and brings negative phases into range: -3 gives 11, then 3.
  return static_cast<int32_t>((tileSize - phase % tileSize) % tileSize);
}

}  // namespace

LayerImage::LayerImage(const Rect& bounds)
    : bounds_(bounds), rowBytes_(uint64_t{sizeof(Pixel)} * bounds.width()) {}

LayerImage LayerImage::blank(const Rect& bounds) {
  LayerImage image(bounds);
  image.allocatePixels(0);
  return image;
}

LayerImage LayerImage::withoutPixels(const Rect& bounds) const {
  LayerImage image(bounds);
  image.setBitsPerPixel(static_cast<int32_t>(bytesPerPixel_) * kBitsPerByte);
  image.name_ = name_;
  image.bottomUp_ = bottomUp_;
  return image;
}

LayerImage LayerImage::clone() const {
  LayerImage copy = withoutPixels(bounds_);
  if (hasPixels()) {
    // The copy leaves out row padding, so zeroing first gives those bytes a defined value.
    copy.allocatePixels(0);
    copyPixelsTo(copy);
  }
  return copy;
}

LayerImage LayerImage::subImage(const Rect& part) {
  require(hasPixels() && intersectionOf(bounds_, part).area() > 0, ErrorCode::kNoMemory);
  LayerImage image = withoutPixels(part);
  if (bounds_.contains(part)) {
    // Rows of a view are still as far apart as in the parent, and the first stored one is the
    // part's bottom line if the parent is bottom-up.
    image.rowBytes_ = rowBytes_;
    image.view_ =
        &row(bottomUp_ ? part.bottom - 1 : part.top)[(part.left - bounds_.left) * bytesPerPixel_];
  } else {
    image.allocatePixels(0);
    copyPixelsTo(image);
  }
  return image;
}

void LayerImage::setBitsPerPixel(int32_t bits) {
  freePixels();
  bytesPerPixel_ = bits / kBitsPerByte;
  // Rounds up to a multiple of 4: a mask 5 pixels wide uses 5 bytes and gets rows of 8.
  const uint64_t used = uint64_t{bytesPerPixel_} * width();
  rowBytes_ = (used + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

void LayerImage::allocatePixels() {
  freePixels();
  block_ = OwnedBlock(rowBytes_ * height(), "LayerImage::allocatePixels", __LINE__);
}

void LayerImage::allocatePixels(uint8_t fill) {
  allocatePixels();
  std::fill_n(block_.data(), block_.size(), fill);
}

void LayerImage::freePixels() {
  block_ = {};
  view_ = nullptr;
}

void LayerImage::takePixelsFrom(LayerImage&& other) {
  // The assignment below replaces every member, so the name is handed to `other` first and comes
  // back with it.
  other.name_ = std::move(name_);
  *this = std::move(other);
}

void LayerImage::flipVertical() {
  // The flag changes even without pixels, so that those allocated later are addressed in the new
  // order.
  bottomUp_ = !bottomUp_;
  if (hasPixels()) flipVertical(firstByte());
}

void LayerImage::flipVertical(uint8_t* rows) const {
  // The middle row of an odd height stays where it is.
  for (int32_t i = 0; i < height() / 2; ++i) {
    uint8_t* upper = rows + i * rowBytes();
    std::swap_ranges(upper, upper + usedRowBytes(), rows + (height() - 1 - i) * rowBytes());
  }
}

void LayerImage::growTo(const Rect& bounds) {
  // The new image is stored top row first and owns its pixels, even if this one was bottom-up or a
  // view.
  LayerImage grown = blank(unionOf(bounds_, bounds));
  copyPixelsTo(grown);
  takePixelsFrom(std::move(grown));
}

void LayerImage::copyPixelsTo(LayerImage& destination) const {
  const Rect shared = intersectionOf(bounds_, destination.bounds_);
  if (!hasPixels() || shared.area() == 0 || destination.bytesPerPixel_ != bytesPerPixel_) return;
  const size_t from = (shared.left - bounds_.left) * bytesPerPixel_;
  const size_t to = (shared.left - destination.bounds_.left) * bytesPerPixel_;
  for (int32_t y = shared.top; y < shared.bottom; ++y) {
    std::copy_n(&row(y)[from], shared.width() * bytesPerPixel_, &destination.row(y)[to]);
  }
}

void LayerImage::tileFrom(const LayerImage& pattern, Offset phase) {
  if (!hasPixels() || !pattern.hasPixels()) return;
  const int32_t firstColumn = firstTileIndex(phase.x, pattern.width());
  const int32_t firstRow = firstTileIndex(phase.y, pattern.height());
  for (int32_t i = 0; i < height(); ++i) {
    const auto tile = pattern.pixels(pattern.bounds_.top + (firstRow + i) % pattern.height());
    size_t column = firstColumn;
    for (Pixel& pixel : pixels(bounds_.top + i)) {
      pixel = tile[column];
      if (++column == tile.size()) column = 0;
    }
  }
}

bool fitsBitmap(const Rect& bounds) {
  return bounds.width() <= kMaxImageWidth && bounds.height() <= kMaxImageHeight;
}

}  // namespace kestrow
