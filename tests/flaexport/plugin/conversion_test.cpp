/*
 * Builds small PSD documents in memory, converts them and checks which layers reach the Flash
 * file, what becomes its background and which losses the user is told of. converted() takes the
 * layers from the bottom up, turns them into bytes and runs PsdFile, preread() and convert() on
 * them. The tests then look at the layers' names, sizes and visibility, or at the text of
 * describeLosses().
 */
#include "flaexport/plugin/conversion.h"

#include <gmock/gmock.h>

#include "tests/flaexport/plugin/test_documents.h"
#include "tests/flaexport/support/images.h"

namespace kestrow {
namespace {

using namespace builder;
using testing::ElementsAre;
using testing::FieldsAre;

// Must match the document size in converted(), or a layer of this size would no longer just cover
// the page.
constexpr Rect kCanvas{0, 0, 4, 4};

Conversion converted(std::vector<Layer> layers, const ExportOptions& options = {}) {
  PsdFile reader(PsdStream::fromBytes(Document{4, 4, std::move(layers)}.bytes()));
  return convert(reader, reader.preread(), options);
}

std::vector<std::string> namesIn(const Conversion& conversion) {
  std::vector<std::string> names;
  for (const FlashLayer& layer : conversion.file.layers()) {
    // The question mark flags a hidden layer, so one list checks order, name and visibility.
    names.push_back(layer.name + (layer.visible ? "" : "?"));
  }
  return names;
}

TEST(Conversion, HiddenLayersGoAlongOnlyIfAskedFor) {
  // A set runs from its end marker up to its own record, so "b" lies in the hidden set and comes
  // out hidden, though it is not marked so itself.
  const std::vector<Layer> layers = {square("a").hidden(), setEnd(), square("b"),
                                     layerSet("set").hidden(), square("c")};
  EXPECT_THAT(namesIn(converted(layers)), ElementsAre("a?", "b?", "c"));
  const Conversion skipping = converted(layers, {.exportHidden = false});
  EXPECT_THAT(namesIn(skipping), ElementsAre("c"));
  EXPECT_EQ(skipping.describeLosses(), "");
}

// Some programs store a set's own picture in its record. The markers of other sets are bare.
TEST(Conversion, ASetRecordWithPixelsIsExportedLikeALayer) {
  // Section type 3 is a set's end marker, 1 an open set and 2 a closed one.
  const auto withPixels = [](const std::string& name, int32_t sectionType) {
    return paintedLayer(name, {0, 1, 2, 4}, solid(rgb(0x804020, 99)))
        .withBlock("lsct", u32(sectionType));
  };
  const std::vector<Layer> layers = {withPixels("end", 3),
                                     square("a"),
                                     withPixels("open", 1),
                                     setEnd(),
                                     square("b"),
                                     withPixels("closed", 2).hidden(),
                                     setEnd(),
                                     layerSet("bare")};
  EXPECT_THAT(namesIn(converted(layers)), ElementsAre("end", "a", "open", "b?", "closed?"));
  const Conversion skipping = converted(layers, {.exportHidden = false});
  ASSERT_THAT(namesIn(skipping), ElementsAre("end", "a", "open"));
  EXPECT_EQ(skipping.describeLosses(), "");
  const FlashLayer& open = skipping.file.layers()[2];
  EXPECT_EQ(open.media.bounds(), (Rect{-1, 0, 3, 5}));
}

TEST(Conversion, ASolidBottomLayerBecomesTheBackgroundInItsOwnColour) {
  const Layer paper = paintedLayer("paper", kCanvas, solid(rgb(0xFF8002)));
  const Conversion conversion = converted({paper, square("a")});
  EXPECT_THAT(conversion.file.background(), FieldsAre(255, 128, 2));
  EXPECT_THAT(namesIn(conversion), ElementsAre("a"));

  const auto speckled = [](int32_t x, int32_t y) { return rgb(x == 3 && y == 3 ? 0x80 : 0x70); };
  // Each of these misses one condition: conversion to vectors, full opacity, covering the canvas,
  // a single colour down to the last pixel, and being the bottom record, where a hidden layer
  // below counts even if it is not exported.
  for (const Conversion& kept :
       {converted({paper}, {.convertToVectors = false}), converted({paper.withOpacity(254)}),
        converted({square("small")}), converted({paintedLayer("speckled", kCanvas, speckled)}),
        converted({square("a").hidden(), paper}, {.exportHidden = false})}) {
    EXPECT_EQ(kept.file.layers().size(), 1u);
    EXPECT_THAT(kept.file.background(), FieldsAre(255, 255, 255));
  }
}

TEST(Conversion, AnImageThatNeedNotBeSolidHasTheColourOfItsFirstVisiblePixel) {
  const auto fading = [](int32_t x, int32_t y) { return rgb(x, x + y > 2 ? 9 : 0); };
  // Row by row, x + y first exceeds 2 at (2, 1), hence rgb(2, 9); column by column it would be at
  // (1, 2).
  EXPECT_EQ(findSolidColor(painted({0, 0, 3, 3}, fading), false), rgb(2, 9));
  // Here x + y is at most 2, so no pixel is visible. The result is transparent and has the colour
  // of the last pixel, not of the first.
  EXPECT_EQ(findSolidColor(painted({0, 0, 2, 2}, fading), false), rgb(1, 0));
}

TEST(Conversion, TheFirstEffectBlockToSpeakForALayerCounts) {
  const Layer legacy = square("a").withBlock("lrFX", legacyShadowBlock());
  const std::string fill = effectsBlock({{"SoFi", {}}});
  const Conversion conversion =
      converted({legacy, legacy.withBlock("lfx2", fill),
                 square("a").withBlock("lfx2", fill).withBlock("lrFX", legacyShadowBlock())});
  std::vector<int32_t> widths;
  for (const FlashLayer& layer : conversion.file.layers()) {
    widths.push_back(layer.media.bounds().width());
  }
  // The shadow widens a layer from 4 to 8. The second layer has it because its lrFX block comes
  // before lfx2; the third has the blocks the other way round and gets the fill alone.
  EXPECT_THAT(widths, ElementsAre(8, 8, 4));
}

TEST(Conversion, NamesWhatTheUserWouldMiss) {
  // The empty layer and the bare set markers are dropped without a word, but a missing alpha (-1)
  // or blue (2) channel costs the whole layer and is reported. "vast" is still exported and loses
  // only its shadow.
  const Conversion conversion = converted(
      {square("fine"), square("opaque").withoutChannel(-1), Layer{"empty"}, setEnd(),
       square("no blue").withoutChannel(2), layerSet("set"),
       square("no style").withBlock("lfx2", effectsBlock({{"ebbl", {}}})),
       square("vast").withBlock("lrFX", legacyBlock({legacyShadow("dsdw", {}, 0, 30000)}))});
  EXPECT_THAT(namesIn(conversion), ElementsAre("fine", "no style", "vast"));
  EXPECT_EQ(conversion.describeLosses(),
            "These layers could not be exported:\n    opaque\n    no blue\n\n"
            "These layers were exported without their effects:\n    no style\n    vast");
}

// A list that the reader could not read to its end keeps some of the layer's effects only if one of
// those it did read was drawn.
TEST(Conversion, NamesTheLayersWithEffectsThatCouldNotBeRead) {
  const std::pair<std::string, Items> unread = {"dropShadowMulti", {}};
  const std::pair<std::string, Items> linearDodge = {"IrSh",
                                                     {{"Md  ", enumerated("BlnM", "linearDodge")}}};
  const auto switchedOff = [](const std::string& block, const std::string& what) {
    return replaced(block, what + boolean(true), what + boolean(false));
  };
  // In "multi" the fill comes after the unreadable entry and is not drawn; in "dodge" it comes
  // before and is. The fill in "off" is switched off, so nothing of that list was drawn. "all off"
  // is not reported, since its master switch turns off every effect anyway.
  const Conversion conversion = converted(
      {square("read").withBlock("lfx2", effectsBlock({{"SoFi", {}}})),
       square("multi").withBlock("lfx2", effectsBlock({unread, {"SoFi", {}}})),
       square("dodge").withBlock("lfx2", effectsBlock({{"SoFi", {}}, linearDodge})),
       square("no style").withBlock("lfx2", effectsBlock({{"ebbl", {}}, linearDodge})),
       square("off").withBlock("lfx2", switchedOff(effectsBlock({{"SoFi", {}}, unread}), "enab")),
       square("none drawn").withBlock("lfx2", effectsBlock({{"Xtra", {}}, unread})),
       square("all off").withBlock("lfx2", switchedOff(effectsBlock({unread}), "masterFXSwitch"))});
  EXPECT_THAT(namesIn(conversion),
              ElementsAre("read", "multi", "dodge", "no style", "off", "none drawn", "all off"));
  EXPECT_EQ(conversion.describeLosses(),
            "These layers were exported without their effects:\n    multi\n    no style\n    off\n"
            "    none drawn\n\n"
            "These layers were exported without some of their effects:\n    dodge");
}

}  // namespace
}  // namespace kestrow
