// The tables that gradients and contours are turned into.
#include <gmock/gmock.h>

#include "flaexport/effects/contour.h"
#include "flaexport/effects/gradient.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using Layout = GradientRamp::Layout;
using Type = GradientStop::Type;

GradientStop stop(int32_t location, uint8_t red, uint8_t alpha, Type type = Type::kBoth) {
  return {{.red = red, .alpha = alpha}, location, type};
}

// Reads one channel for from <= i < to. The range may run past either end of the ramp, which is
// how the tests see what lies there.
std::vector<int> entries(const GradientRamp& ramp, int32_t from, int32_t to,
                         uint8_t Pixel::*channel = &Pixel::red) {
  std::vector<int> values;
  for (int32_t i = from; i < to; ++i) values.push_back(ramp.pixelAt(i).*channel);
  return values;
}

const Gradient kRising = {stop(0, 0, 255), stop(100, 255, 255)};

TEST(GradientRamp, StopsOneStepShortOfTheLastColour) {
  // Entry i is 255 * i / 256, cut to an integer: entry 2 is 1 and entry 255 is 254. Indexes beyond
  // the ends repeat the end entries.
  const GradientRamp ramp(kRising, 256);
  EXPECT_THAT(entries(ramp, -1, 3), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(entries(ramp, 254, 257), ElementsAre(253, 254, 254));
  EXPECT_THAT(entries(GradientRamp(kRising, 10, Layout::kCentred), 0, 10),
              ElementsAre(204, 153, 102, 51, 0, 0, 51, 102, 153, 204));
}

TEST(GradientRamp, ColourAndOpacityPassOverEachOthersStops) {
  // Red runs through the stops at 0, 50 and 100 only, so it climbs by 10 an entry and then by 40.
  // Alpha runs through 0, 20 and 100, falling by 50 and then climbing by 10.
  const GradientRamp ramp({stop(0, 0, 100), stop(20, 0, 0, Type::kOpacity),
                           stop(50, 50, 0, Type::kColor), stop(100, 250, 80)},
                          10);
  EXPECT_THAT(entries(ramp, 0, 10), ElementsAre(0, 10, 20, 30, 40, 50, 90, 130, 170, 210));
  EXPECT_THAT(entries(ramp, 0, 10, &Pixel::alpha),
              ElementsAre(100, 50, 0, 10, 20, 30, 40, 50, 60, 70));
}

TEST(GradientRamp, WrapsOnlyAsOftenAsItMay) {
  // One repeat on each side covers -3 to 5; -4 and 6 lie beyond it and stay at the first and last
  // values.
  EXPECT_THAT(entries(GradientRamp(kRising, 3, Layout::kPlain, 1), -4, 7),
              ElementsAre(0, 0, 85, 170, 0, 85, 170, 0, 85, 170, 170));
}

TEST(Contour, IsSqueezedIntoTheTopOfItsRange) {
  const Contour straight = {{0, 0}, {255, 255}};
  const AlphaTable whole = buildContourTable(straight, 100);
  for (int alpha = 0; alpha <= kOpaque; ++alpha) EXPECT_EQ(whole[alpha], alpha);

  // Steps of 255 / 127, from 128 on.
  const AlphaTable half = buildContourTable(straight, 50);
  EXPECT_THAT(std::span(half).subspan(127, 3), ElementsAre(0, 0, 2));
  EXPECT_THAT(std::span(half).last(2), ElementsAre(252, 255));
}

TEST(Contour, IsLevelBeyondItsPointsWhereverTheyLie) {
  const AlphaTable table = buildContourTable({{100, 40}, {102, 60}}, 100);
  EXPECT_THAT((std::array{table[0], table[99], table[103], table[255]}),
              ElementsAre(40, 40, 60, 60));
  // The points are out of order, their distance overflows 32 bits, and the values and the range
  // exceed their limits; the table must still stay within 0 to 255.
  const AlphaTable wild = buildContourTable({{INT32_MIN, -5}, {INT32_MAX, 999}, {7, 999}}, 500);
  EXPECT_EQ(wild.front(), 0);
  EXPECT_EQ(wild.back(), 255);
}

}  // namespace
}  // namespace kestrow
