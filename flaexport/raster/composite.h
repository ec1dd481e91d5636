// Putting one colour image over another. Each result is a new image.
#pragma once

#include <optional>

#include "flaexport/raster/layer_image.h"

namespace kestrow {

// `source` over `destination`, which is not fully transparent. The rule divides by 256 where 255
// would be exact, so even a transparent source lowers a colour by one.
inline Pixel over(Pixel source, Pixel destination) {
  const uint32_t alpha = destination.alpha + ((kOpaque - destination.alpha) * source.alpha >> 8);
  const uint32_t remaining = (kOpaque - source.alpha) * destination.alpha;
  const auto mix = [&](uint32_t above, uint32_t below) {
    return clampToByte(((below * remaining >> 8) + above * source.alpha) / alpha);
  };
  return {mix(source.blue, destination.blue), mix(source.green, destination.green),
          mix(source.red, destination.red), static_cast<uint8_t>(alpha)};
}

// Like `over`, but only the colour changes, and a transparent pixel not at all.
inline Pixel tint(Pixel source, Pixel destination) {
  return destination.alpha == 0 ? destination
                                : over(source, destination).withAlpha(destination.alpha);
}

// In the four composites below, the base's pixel stays as it was wherever the effect's pixel is
// fully transparent.

// The effect over the base, with the base's bounds and alpha.
LayerImage paintOver(const LayerImage& base, const LayerImage& effect);

// The same, with `outside` standing for the effect beyond the effect's bounds.
LayerImage paintOverWithColor(const LayerImage& base, const LayerImage& effect, Pixel outside);

// The base over the effect, with the effect's bounds.
LayerImage placeUnder(const LayerImage& effect, const LayerImage& base);

// The base over the effect, over the union of their bounds.
LayerImage placeUnderUnion(const LayerImage& effect, const LayerImage& base);

// An image without pixels over what two images share. Nothing if they do not even touch.
std::optional<LayerImage> intersectBounds(const LayerImage& a, const LayerImage& b);

}  // namespace kestrow
