/*
 * Checks rectangles and the images placed on them: when a sub-image shares memory with its source,
 * how images grow and tile, and how 8-bit masks lie in memory. Most pictures come from numbered,
 * whose alphas make a misplaced pixel recognisable.
 */
#include "flaexport/raster/layer_image.h"

#include <gmock/gmock.h>

#include "flaexport/raster/channels.h"
#include "tests/flaexport/support/error_of.h"
#include "tests/flaexport/support/images.h"

namespace kestrow {
namespace {

using testing::Each;
using testing::ElementsAre;

// A pixel's alpha tells where it was painted: 21 is x = 1, y = 2.
LayerImage numbered(const Rect& bounds) {
  return painted(bounds,
                 [](int32_t x, int32_t y) { return Pixel{.alpha = clampToByte(10 * y + x)}; });
}

TEST(Rect, IsNeverOfNegativeSize) {
  // Swapped edges count by their distance, 3 * 2 here, and a width too large for the type stops at
  // INT32_MAX.
  EXPECT_EQ((Rect{5, 9, 2, 7}).area(), 6);
  EXPECT_EQ(intersectionOf({0, 0, 4, 4}, {6, 1, 9, 3}).width(), 0);
  EXPECT_EQ((Rect{INT32_MIN, 0, INT32_MAX, 1}).width(), INT32_MAX);
}

TEST(LayerImage, ASubImageWithinIsAViewWhicheverWayTheRowsAreStored) {
  for (const bool flipped : {false, true}) {
    LayerImage image = numbered({1, 1, 4, 5});
    if (flipped) image.flipVertical();
    LayerImage view = image.subImage({2, 1, 4, 3});
    const LayerImage copy = view.clone();
    // Written through the view after the copy was made: the image must show 99 and the copy still
    // 23.
    view.at(3, 2).alpha = 99;
    EXPECT_EQ(image.alphaAt(3, 2), 99);
    EXPECT_EQ(rowsOf(copy), (Rows{{12, 13}, {22, 23}}));
  }
}

TEST(LayerImage, ASubImageThatJutsOutIsACopy) {
  LayerImage image = numbered({1, 1, 3, 3});
  EXPECT_EQ(rowsOf(image.subImage({0, 2, 3, 4})), (Rows{{0, 21, 22}, {0, 0, 0}}));
  // Right edges are exclusive, so this area only touches the image and shares no pixel with it.
  EXPECT_EQ(errorOf([&] { image.subImage({3, 1, 5, 3}); }), ErrorCode::kNoMemory);
}

TEST(LayerImage, GrowsToTheUnionAndKeepsItsName) {
  LayerImage image = numbered({1, 1, 3, 2});
  image.setName("kept");
  // The right edge stays at 3 although 2 is asked for: growing never cuts.
  image.growTo({0, 0, 2, 3});
  EXPECT_EQ(rowsOf(image), (Rows{{0, 0, 0}, {0, 11, 12}, {0, 0, 0}}));
  EXPECT_EQ(image.name(), "kept");
}

TEST(LayerImage, TilesFromItsOwnCorner) {
  LayerImage image = LayerImage::blank({-7, 20, -3, 23});
  // Counted from the image's corner, column 0 takes (0 - 1) mod 3 = 2 and row 0 takes (0 + 3) mod
  // 2 = 1, hence 12 first.
  image.tileFrom(numbered({0, 0, 3, 2}), {1, -3});
  EXPECT_EQ(rowsOf(image), (Rows{{12, 10, 11, 12}, {2, 0, 1, 2}, {12, 10, 11, 12}}));
}

TEST(LayerImage, MasksHavePaddedRowsOfBytes) {
  LayerImage mask({0, 0, 1, 3});
  mask.setBitsPerPixel(8);
  mask.allocatePixels(7);
  const LayerImage colors = numbered({1, 1, 2, 4});
  // The pixel sizes differ, so nothing may be copied and the fill of 7 remains.
  numbered({0, 0, 1, 3}).copyPixelsTo(mask);
  EXPECT_THAT(mask.bytes(), Each(7));

  copyChannelByte(mask, 0, colors, offsetof(Pixel, alpha));
  mask.flipVertical();
  EXPECT_TRUE(mask.isFlipped());
  EXPECT_THAT(mask.bytes(), ElementsAre(31, 7, 7, 7, 21, 7, 7, 7, 11, 7, 7, 7));

  uint8_t other[] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
  // Flips a foreign buffer laid out like the mask, leaving the mask's own orientation alone.
  mask.flipVertical(other);
  EXPECT_TRUE(mask.isFlipped());
  EXPECT_THAT(other, ElementsAre(3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0));
}

}  // namespace
}  // namespace kestrow
