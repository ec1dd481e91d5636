/*
 * Combines two images by running a blend rule over the rectangle that their bounds share. The
 * helper takes its canvas by value and overwrites it, so each caller hands it a clone or a new
 * image and the inputs stay unchanged.
 */
#include "flaexport/raster/composite.h"

namespace kestrow {
namespace {

// Wherever `source` reaches, a pixel of `image` becomes blend(the source's pixel, its own).
template <typename Blend>
LayerImage blended(LayerImage image, const LayerImage& source, Blend blend) {
  const Rect shared = intersectionOf(image.bounds(), source.bounds());
  // Leaves before at() is asked for a point that one of the images does not contain.
  if (shared.area() == 0) return image;
  const int32_t width = shared.width();
  for (int32_t y = shared.top; y < shared.bottom; ++y) {
    Pixel* to = &image.at(shared.left, y);
    const Pixel* from = &source.at(shared.left, y);
    for (int32_t i = 0; i < width; ++i) to[i] = blend(from[i], to[i]);
  }
  return image;
}

}  // namespace

LayerImage paintOver(const LayerImage& base, const LayerImage& effect) {
  return blended(base.clone(), effect, [](Pixel above, Pixel below) {
    return above.alpha == 0 ? below : tint(above, below);
  });
}

LayerImage paintOverWithColor(const LayerImage& base, const LayerImage& effect, Pixel outside) {
  LayerImage widened = LayerImage::blank(base.bounds());
  widened.forEachPixel([=](Pixel& pixel) { pixel = outside; });
  // This also copies the effect's transparent pixels, so `outside` remains only beyond the
  // effect's bounds.
  effect.copyPixelsTo(widened);
  return paintOver(base, widened);
}

LayerImage placeUnder(const LayerImage& effect, const LayerImage& base) {
  return blended(effect.clone(), base, [](Pixel above, Pixel below) {
    // Here `above` is the base and `below` the effect. The test also keeps `over` from dividing by
    // zero when both are transparent.
    return below.alpha == 0 ? above : over(above, below);
  });
}

LayerImage placeUnderUnion(const LayerImage& effect, const LayerImage& base) {
  LayerImage result = LayerImage::blank(unionOf(effect.bounds(), base.bounds()));
  effect.copyPixelsTo(result);
  return blended(std::move(result), base, [](Pixel above, Pixel below) {
    return below.alpha == 0 ? above : over(above, below);
  });
}

std::optional<LayerImage> intersectBounds(const LayerImage& a, const LayerImage& b) {
  const Rect& one = a.bounds();
  const Rect& other = b.bounds();
  // Touching edges count: a rectangle that ends at column 10 meets one that starts there, and the
  // result has zero width.
  const bool meet = one.right >= other.left && other.right >= one.left && one.bottom >= other.top &&
                    other.bottom >= one.top;
  if (!meet) return std::nullopt;
  return LayerImage(intersectionOf(one, other));
}

}  // namespace kestrow
