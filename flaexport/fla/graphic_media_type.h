// A layer's pixels as a Flash bitmap: alpha, red, green, blue, premultiplied, inside a transparent
// border of one pixel.
#pragma once

#include <optional>

#include "flaexport/allocator.h"
#include "flaexport/fla/record_writer.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

class GraphicMediaType {
 public:
  // Working memory that goes from one bitmap to the next. The system takes longer to map fresh
  // pages than we do to fill them.
  struct Workspace {
    OwnedBlock bitmap;
    OwnedBlock deflated;
  };

  // Keeps only the compressed bitmap, so an export holds the pixels of one layer at a time.
  GraphicMediaType(const LayerImage& image, Workspace& workspace);

  // In the document's pixels, with the border.
  const Rect& bounds() const { return bounds_; }

  void writeMedia(RecordWriter& stream) const;

 private:
  Rect bounds_;
  OwnedBlock compressed_;
};

// The image's own colour, if as a bitmap it would be opaque and of one colour throughout. Without
// `solidOnly` any image has one: that of its first visible pixel, or else of its last.
std::optional<Pixel> findSolidColor(const LayerImage& image, bool solidOnly);

}  // namespace kestrow
