/*
 * Draws shadows, glows and colour overlays. The shadows and glows share makeHalo, which turns the
 * image's blurred alpha into a coloured layer, and differ in the side of the edge it covers and in
 * how it is composited. The drop shadow and the outer glow can take up more room than the image,
 * so they check the size before making the halo.
 */
#include "flaexport/effects/drawing.h"

#include <algorithm>
#include <cmath>

#include "flaexport/effects/angles.h"
#include "flaexport/errors.h"
#include "flaexport/raster/blur.h"
#include "flaexport/raster/composite.h"

namespace kestrow {
namespace {

// Farther than any bitmap is large, so that a longer step would look no different.
constexpr int32_t kLongestStep = 1 << 20;

// A distant shadow costs a few bytes of the file, and would fit a bitmap of gigabytes.
constexpr int64_t kMostAddedPixels = 1 << 26;

enum class Side { kInside, kOutside };

// The halo covers one side of the silhouette's edge.
LayerImage makeHalo(const LayerImage& image, const Halo& halo, Side side) {
  LayerImage result = blurAlpha(image, halo.blur, DiskWeights::kCentreWeighted);
  result.offset(halo.shift);
  if (halo.contour) applyAlphaTable(result, *halo.contour);
  // The contour reads the silhouette's own alpha, so it comes before the inversion. Scaling comes
  // after, since inverting a weakened halo would make a low percentage denser.
  if (side == Side::kOutside) invertAlpha(result);
  scaleOpacity(result, halo.strength.boost, halo.strength.percent);
  fillColor(result, halo.color);
  return result;
}

}  // namespace

Offset offsetAlong(double radians, int32_t distance) {
  const auto step = [=](double share) {
    return std::clamp(truncateToInt(distance * share), -kLongestStep, kLongestStep);
  };
  return {step(std::cos(radians)), step(std::sin(radians))};
}

Offset shadowOffset(int32_t degrees, int32_t distance) {
  return offsetAlong(kPi + lightRadians(degrees), distance);
}

void requireRoom(const LayerImage& image, const Rect& bounds) {
  // The limit is on the added pixels, not on the total. Growing 1000 by 1000 to 31000 by 1000 adds
  // 30 million and stays within it; growing to 31000 by 31000 does not.
  require(fitsBitmap(bounds) && bounds.area() - image.bounds().area() <= kMostAddedPixels,
          ErrorCode::kTooLarge);
}

void requireRoomForBlur(const LayerImage& image, int32_t blur) {
  requireRoom(image, image.bounds().grownBy(blurRadius(blur)));
}

LayerImage drawOverlay(const LayerImage& image, LayerImage overlay, Strength strength) {
  scaleOpacity(overlay, strength.boost, strength.percent);
  return paintOver(image, overlay);
}

LayerImage drawColorOverlay(const LayerImage& image, Pixel color, int32_t percent) {
  LayerImage overlay = image.clone();
  fillColor(overlay, color);
  return drawOverlay(image, std::move(overlay), {kDoubled, percent});
}

LayerImage drawDropShadow(const LayerImage& image, const Halo& shadow) {
  // A shadow can land clear of the image, so the room is measured on the union, which includes the
  // gap between them.
  const Rect reach = image.bounds().grownBy(blurRadius(shadow.blur)).movedBy(shadow.shift);
  requireRoom(image, unionOf(image.bounds(), reach));
  return placeUnderUnion(makeHalo(image, shadow, Side::kInside), image);
}

LayerImage drawInnerGlow(const LayerImage& image, const Halo& glow, bool fromEdge) {
  // Without a contour, the inverted halo is strongest at the edge and fades inwards; the other is
  // strongest in the middle.
  return paintOver(image, makeHalo(image, glow, fromEdge ? Side::kOutside : Side::kInside));
}

LayerImage drawInnerShadow(const LayerImage& image, const Halo& shadow) {
  return paintOverWithColor(image, makeHalo(image, shadow, Side::kOutside), shadow.color);
}

LayerImage makeOuterGlow(const LayerImage& image, const Halo& glow) {
  requireRoomForBlur(image, glow.blur);
  return makeHalo(image, glow, Side::kInside);
}

}  // namespace kestrow
