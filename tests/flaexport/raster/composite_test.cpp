/*
 * Checks how pixels and one-row images are laid over each other, and how alpha is scaled. The
 * blending rule is pinned first by worked numbers; the later cases reuse its result, kRedOverBlue,
 * to show which pixels an operation blends, keeps or leaves out.
 */
#include "flaexport/raster/composite.h"

#include <gtest/gtest.h>

#include "flaexport/raster/adjust.h"
#include "tests/flaexport/support/images.h"

namespace kestrow {
namespace {

using builder::rgb;
using Line = std::vector<Pixel>;

LayerImage imageOf(int32_t left, const Line& line) {
  const Rect bounds{left, 0, left + static_cast<int32_t>(line.size()), 1};
  return painted(bounds, [&](int32_t x, int32_t) { return line[x - left]; });
}

// Reads row 0 only, so it suits images whose top is 0, such as those of imageOf.
Line lineOf(const LayerImage& image) { return {image.pixels(0).begin(), image.pixels(0).end()}; }

constexpr Pixel kRed = rgb(0xFF0000, 128);
constexpr Pixel kBlue = rgb(0x0000FF, 100);
// Clear but not black, so that a colour leaking out of a clear pixel shows.
constexpr Pixel kClear = rgb(0x123456, 0);
// Alpha is 100 + 155 * 128 / 256; red 255 * 128 / 177; blue 255 * 127 * 100 / 256 / 177.
constexpr Pixel kRedOverBlue = rgb(0xB80047, 177);

TEST(Composite, TheRuleDividesBy256) {
  EXPECT_EQ(over(kRed, kBlue), kRedOverBlue);
  // Even a clear top darkens white: 255 * 255 * 255 / 256 / 255 is 254.
  EXPECT_EQ(over(kClear, rgb(0xFFFFFF)), rgb(0xFEFEFE));
  // Alpha comes to 254, so a full colour would come to 256.
  EXPECT_EQ(over(rgb(0xFF0000), kBlue), rgb(0xFF0000, 254));
}

TEST(Composite, PaintingKeepsTheBoundsAndAlphaOfTheBase) {
  const LayerImage base = imageOf(4, {kBlue, kBlue, kClear});
  const Pixel tinted = kRedOverBlue.withAlpha(kBlue.alpha);
  EXPECT_EQ(lineOf(paintOver(base, imageOf(5, {kRed, kRed, kRed}))), (Line{kBlue, tinted, kClear}));
  // The colour stands in wherever the image does not reach: x = 4 is tinted, x = 5 is covered by a
  // clear pixel and stays blue, and x = 6 stays clear because the base is.
  EXPECT_EQ(lineOf(paintOverWithColor(base, imageOf(5, {kClear}), kRed)),
            (Line{tinted, kBlue, kClear}));
  EXPECT_EQ(lineOf(paintOverWithColor(base, imageOf(5, {kRed}), kClear)),
            (Line{kBlue, tinted, kClear}));
}

TEST(Composite, EachKeepsTheBaseWhereTheEffectIsClear) {
  const LayerImage white = imageOf(0, {rgb(0xFFFFFF), rgb(0xFFFFFF, 30)});
  // Blending would turn this white into FEFEFE, so clear effect pixels have to be skipped.
  EXPECT_EQ(lineOf(paintOver(white, imageOf(0, {kClear, kClear}))), lineOf(white));

  const LayerImage effect = imageOf(0, {kBlue, kBlue, kClear, kClear});
  const LayerImage base = imageOf(1, {kRed, kRed, Pixel{}, kRed});
  // The result keeps the effect's bounds, 0 to 4, so the base's last pixel at x = 4 is lost; the
  // union below keeps it.
  EXPECT_EQ(lineOf(placeUnder(effect, base)), (Line{kBlue, kRedOverBlue, kRed, Pixel{}}));
  EXPECT_EQ(lineOf(placeUnderUnion(effect, base)),
            (Line{kBlue, kRedOverBlue, kRed, Pixel{}, kRed}));
  EXPECT_EQ(lineOf(placeUnderUnion(imageOf(2, {kBlue}), imageOf(0, {kRed}))),
            (Line{kRed, Pixel{}, kBlue}));
}

TEST(Composite, BoundsThatOnlyTouchShareAnEmptyImage) {
  // Right and bottom edges are exclusive. Touching at 10 gives an image of width 0, while a gap of
  // one column or row gives none.
  const LayerImage square({0, 0, 10, 10});
  EXPECT_EQ(intersectBounds(square, LayerImage({10, 0, 20, 10})).value().bounds(),
            (Rect{10, 0, 10, 10}));
  EXPECT_FALSE(intersectBounds(square, LayerImage({11, 0, 20, 10})));
  EXPECT_FALSE(intersectBounds(square, LayerImage({0, -5, 10, -1})));
}

TEST(Adjust, AlphaIsTruncatedAndCapped) {
  const auto alphasAfter = [](auto adjust, auto... arguments) {
    LayerImage image = imageOf(0, {rgb(0, 16), rgb(0, 17), rgb(0, 200)});
    adjust(image, arguments...);
    return rowsOf(image).front();
  };
  EXPECT_EQ(alphasAfter(scaleOpacity, 0, 50), (std::vector{8, 8, 100}));
  EXPECT_EQ(alphasAfter(scaleOpacity, -40, 50), (std::vector{8, 8, 100}));
  // The cap comes before the opacity: 200 doubles to 400, is cut to 255, and half of that is 127.
  // Capping last would give 200.
  EXPECT_EQ(alphasAfter(scaleOpacity, 100, 50), (std::vector{16, 17, 127}));
  EXPECT_EQ(alphasAfter(scaleOpacity, 100, 100), (std::vector{32, 34, 255}));
  EXPECT_EQ(alphasAfter(hardenAlpha, 100), (std::vector{240, 255, 255}));
}

}  // namespace
}  // namespace kestrow
