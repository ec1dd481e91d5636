/*
 * Draws a bevel by blurring the image's alpha into a relief, making a light and a shade from it,
 * and combining both with the image. Outside the edge they go under the image; inside, the relief
 * is inverted first and they are painted over it. The two embossing styles do the inside and then
 * the outside.
 */
#include "flaexport/effects/bevel.h"

#include <utility>

#include "flaexport/effects/angles.h"
#include "flaexport/effects/drawing.h"
#include "flaexport/raster/blur.h"
#include "flaexport/raster/composite.h"
#include "flaexport/raster/shading.h"

namespace kestrow {
namespace {

LayerImage shade(const LayerImage& relief, int32_t depth, const Bevel::Light& light, double radians,
                 BevelSides sides) {
  LayerImage result = LayerImage::blank(relief.bounds());
  fillColor(result, light.color);
  shadeBevel(result, radians, depth, sides, relief);
  scaleOpacity(result, depth, light.percent);
  return result;
}

LayerImage firstShade(const LayerImage& relief, const Bevel& bevel) {
  return shade(relief, bevel.depth, bevel.first, lightRadians(bevel.degrees), BevelSides::kOne);
}

// Lit from half a turn away: for 30 degrees the first light is at about -0.52 radians and this one
// at about 2.62.
LayerImage secondShade(const LayerImage& relief, const Bevel& bevel, BevelSides sides) {
  return shade(relief, bevel.depth, bevel.second, lightRadians(bevel.degrees) + kPi, sides);
}

LayerImage shadeOutside(const LayerImage& image, const LayerImage& relief, const Bevel& bevel) {
  const LayerImage lit = placeUnderUnion(firstShade(relief, bevel), image);
  return placeUnderUnion(secondShade(relief, bevel, BevelSides::kOne), lit);
}

// Takes the relief by value because it inverts it in place.
LayerImage shadeInside(const LayerImage& image, LayerImage relief, const Bevel& bevel) {
  invertAlpha(relief);
  const LayerImage lit = paintOver(image, firstShade(relief, bevel));
  return paintOver(lit, secondShade(relief, bevel, BevelSides::kTwo));
}

}  // namespace

LayerImage drawBevel(const LayerImage& image, const Bevel& bevel) {
  using Style = Bevel::Style;
  if (bevel.style != Style::kInner) requireRoomForBlur(image, bevel.blur);
  LayerImage relief = blurAlpha(image, bevel.blur, DiskWeights::kEven);
  if (bevel.style == Style::kOuter) return shadeOutside(image, relief, bevel);
  if (bevel.style == Style::kInner) return shadeInside(image, std::move(relief), bevel);
  if (bevel.style == Style::kOther) return placeUnder(firstShade(relief, bevel), image);

  // An emboss slopes the same way on both sides of the edge; a pillow sinks towards it.
  Bevel outside = bevel;
  // Only the colours change places; each light keeps its own percentage.
  if (bevel.style == Style::kEmboss) std::swap(outside.first.color, outside.second.color);
  // The clone is needed because shadeInside inverts its relief, while shadeOutside needs it as the
  // blur left it.
  return shadeOutside(shadeInside(image, relief.clone(), bevel), relief, outside);
}

}  // namespace kestrow
