// The raster that layers, masks, patterns and effects all share: a named rectangle of the document
// with a block of pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "flaexport/allocator.h"
#include "flaexport/raster/pixel.h"
#include "flaexport/raster/rect.h"

namespace kestrow {

// Whatever allocates pixels throws kNoMemory when it cannot.
class LayerImage {
 public:
  LayerImage() = default;

  // An image of 32-bit pixels that has none yet.
  explicit LayerImage(const Rect& bounds);

  // Transparent black.
  static LayerImage blank(const Rect& bounds);

  LayerImage(LayerImage&&) = default;
  LayerImage& operator=(LayerImage&&) = default;

  // The same bounds, settings and name, and pixels of its own.
  LayerImage clone() const;

  // Where `part` lies within the image, a view that shares its pixels and must not outlive them.
  // Otherwise a copy, transparent where the image does not reach. If the two do not overlap there
  // are no pixels to be had, and it throws kNoMemory.
  LayerImage subImage(const Rect& part);

  const Rect& bounds() const { return bounds_; }
  int32_t width() const { return bounds_.width(); }
  int32_t height() const { return bounds_.height(); }
  void offset(Offset by) { bounds_ = bounds_.movedBy(by); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // 32 for colour, 8 for a mask. Rows are padded to whole words. Frees the pixels.
  void setBitsPerPixel(int32_t bits);
  size_t bytesPerPixel() const { return bytesPerPixel_; }
  size_t rowBytes() const { return static_cast<size_t>(rowBytes_); }

  // Replaces the pixels, leaving their bytes as they come or setting each to `fill`.
  void allocatePixels();
  void allocatePixels(uint8_t fill);
  void freePixels();
  bool hasPixels() const { return firstByte() != nullptr; }

  // Takes over the other image's bounds, settings and pixels. The name stays.
  void takePixelsFrom(LayerImage&& other);

  // The block that the image owns, in stored order. Empty for a view.
  std::span<uint8_t> bytes() { return block_.bytes(); }
  std::span<const uint8_t> bytes() const { return block_.bytes(); }

  // Line `y` of the document, from the left edge and without padding: as bytes, and for a colour
  // image as pixels.
  std::span<uint8_t> row(int32_t y) { return {firstByte() + rowStart(y), usedRowBytes()}; }
  std::span<const uint8_t> row(int32_t y) const {
    return {firstByte() + rowStart(y), usedRowBytes()};
  }
  std::span<Pixel> pixels(int32_t y) {
    return {reinterpret_cast<Pixel*>(row(y).data()), static_cast<size_t>(width())};
  }
  std::span<const Pixel> pixels(int32_t y) const {
    return {reinterpret_cast<const Pixel*>(row(y).data()), static_cast<size_t>(width())};
  }

  // The pixel at a point of the document that the image contains.
  Pixel& at(int32_t x, int32_t y) { return pixels(y)[x - bounds_.left]; }
  const Pixel& at(int32_t x, int32_t y) const { return pixels(y)[x - bounds_.left]; }

  // 0 outside the image.
  uint8_t alphaAt(int32_t x, int32_t y) const {
    return bounds_.contains(x, y) ? at(x, y).alpha : 0;
  }

  // Calls `visit` with every pixel, if there are any.
  template <typename Visit>
  void forEachPixel(Visit visit) {
    if (!hasPixels()) return;
    for (int32_t y = bounds_.top; y < bounds_.bottom; ++y) {
      for (Pixel& pixel : pixels(y)) visit(pixel);
    }
  }

  // Reverses the order in which the rows are stored. The picture stays the same.
  void flipVertical();

  // Reverses the rows of another block that is laid out like this image's.
  void flipVertical(uint8_t* rows) const;

  // Whether the bottom row is stored first.
  bool isFlipped() const { return bottomUp_; }

  // Widens a colour image with transparent black until it covers `bounds` too.
  void growTo(const Rect& bounds);

  // Copies the pixels that lie within the destination, unless it has another depth.
  void copyPixelsTo(LayerImage& destination) const;

  // Covers the image with repeats of a pattern, one of which starts `phase` from the top left.
  void tileFrom(const LayerImage& pattern, Offset phase);

 private:
  uint8_t* firstByte() { return view_ ? view_ : block_.data(); }
  const uint8_t* firstByte() const { return view_ ? view_ : block_.data(); }
  size_t usedRowBytes() const { return width() * bytesPerPixel_; }
  size_t rowStart(int32_t y) const {
    return (bottomUp_ ? bounds_.bottom - 1 - y : y - bounds_.top) * rowBytes();
  }

  LayerImage withoutPixels(const Rect& bounds) const;

  Rect bounds_;
  std::string name_;
  size_t bytesPerPixel_ = sizeof(Pixel);
  // Wide enough for any bounds, so that an absurd image fails to allocate instead of wrapping.
  uint64_t rowBytes_ = 0;
  bool bottomUp_ = false;
  OwnedBlock block_;
  // A view's first stored row, within another image's block.
  uint8_t* view_ = nullptr;
};

// As a Flash bitmap an image gets a transparent border, and with it its row bytes and its height
// must each fit 16 bits.
constexpr int32_t kBitmapBorder = 1;
constexpr int32_t kMaxImageWidth = UINT16_MAX / int32_t{sizeof(Pixel)} - 2 * kBitmapBorder;
constexpr int32_t kMaxImageHeight = UINT16_MAX - 2 * kBitmapBorder;

bool fitsBitmap(const Rect& bounds);

}  // namespace kestrow
