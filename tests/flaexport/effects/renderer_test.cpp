// Effects from their stored blocks to their pixels.
#include "flaexport/effects/renderer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "flaexport/psd/effect_blocks.h"
#include "samples/builder/effect_descriptors.h"
#include "samples/builder/legacy_effects.h"
#include "tests/flaexport/support/error_of.h"
#include "tests/flaexport/support/images.h"

namespace kestrow {
namespace {

using namespace builder;

constexpr int32_t kGlobalAngle = 77;
constexpr Rect kBounds{-3, 5, 17, 20};

// Every channel varies, and the alpha has a soft side, a hard side and a hole.
LayerImage subject() {
  return painted(kBounds, [](int32_t x, int32_t y) {
    const bool inHole = x > 8 && x < 12 && y > 8 && y < 13;
    return Pixel{clampToByte(40 + 12 * x), clampToByte(12 * y), clampToByte(250 - 7 * (x + y)),
                 clampToByte(inHole ? 0 : 45 * x + 20 * y - 60)};
  });
}

std::shared_ptr<const LayerImage> findTile(const std::string&) {
  return std::make_shared<LayerImage>(painted({0, 0, 5, 3}, [](int32_t x, int32_t y) {
    return Pixel{clampToByte(60 * x), clampToByte(100 * y), 200, kOpaque};
  }));
}

EffectList modern(std::vector<std::pair<std::string, Items>> effects) {
  PsdStream stream = PsdStream::fromBytes(effectsBlock(std::move(effects)));
  EffectList list;
  readDescriptorEffects(stream, kGlobalAngle, findTile, list);
  return list;
}

EffectList older(const std::vector<std::string>& records) {
  PsdStream stream = PsdStream::fromBytes(legacyBlock(records));
  EffectList list;
  readLegacyEffects(stream, kGlobalAngle, list);
  return list;
}

// Of two items with one key the first counts, so these only fill in what `items` leaves open.
Items usual(Items items = {}) {
  items.insert(items.end(), {{"Clr ", color(rgb(0xE02060))},
                             {"Opct", percent(80)},
                             {"blur", pixels(3)},
                             {"Dstn", pixels(5)},
                             {"lagl", degrees(120)},
                             {"Sz  ", pixels(5)},
                             {"Angl", degrees(25)}});
  return items;
}

std::string rainbow() {
  return gradient(
      {colorStop(rgb(0xFF0000), 0), colorStop(rgb(0x10F040), 1600), colorStop(rgb(0x2000FF), 4096)},
      {opacityStop(100, 0), opacityStop(20, 2900), opacityStop(70, 4096)});
}

Items contoured(const std::string& key, int range) {
  return usual({{"Inpr", percent(range)}, {key, contour({{0, 10}, {100, 240}, {255, 90}})}});
}

Items gradientFill(const std::string& type, int angle = 25) {
  return usual({{"Type", enumerated("GrdT", type)}, {"Angl", degrees(angle)}, {"Grad", rainbow()}});
}

Items stroke(const std::string& position, const std::string& paint) {
  return usual({{"Styl", enumerated("FStl", position)},
                {"PntT", enumerated("FrFl", paint)},
                {"Type", enumerated("GrdT", "Lnr ")},
                {"Grad", rainbow()},
                {"Ptrn", patternNamed("tile")}});
}

Items bevel(const std::string& style, const std::string& direction = "In  ") {
  return usual({{"bvlS", enumerated("BESl", style)},
                {"bvlD", enumerated("BESs", direction)},
                {"hglC", color(rgb(0xFFF0D0))},
                {"hglO", percent(90)},
                {"sdwC", color(rgb(0x102040))},
                {"sdwO", percent(60)}});
}

Items tiles() { return usual({{"Ptrn", patternNamed("tile")}, {"phase", point({2, -4})}}); }

std::string oldBevel(uint8_t style, int32_t depth, bool down = false) {
  return legacyBevel({style, rgb(0xFFF0D0, 230), rgb(0x102040, 150), -50, depth, 3, down});
}

struct Picture {
  const char* name;
  EffectList effects;
  Rect bounds;
  // The CRC-32 of the pixels. Each was worked out apart from the renderer, pixel by pixel from the
  // plain definitions: one that changes means that users' exports change.
  uint32_t checksum;
};

void expectPictures(const std::vector<Picture>& pictures) {
  for (const Picture& picture : pictures) {
    const LayerImage result = renderLayerEffects(subject(), picture.effects);
    const auto bytes = result.bytes();
    EXPECT_EQ(result.bounds(), picture.bounds) << picture.name;
    EXPECT_EQ(crc32_z(0, bytes.data(), bytes.size()), picture.checksum) << picture.name;
  }
}

constexpr Rect kGrown = kBounds.grownBy(3);

TEST(Renderer, DrawsDescriptorEffectsToTheUnit) {
  const Items edgeGlow = usual({{"glwS", enumerated("IGSr", "SrcE")}});
  const Items globalLight = usual({{"uglg", boolean(true)}});
  expectPictures({
      {"colour", modern({{"SoFi", usual()}}), kBounds, 0x5DAAC5E9},
      {"pattern", modern({{"patternFill", tiles()}}), kBounds, 0xA36E0C02},
      {"linear", modern({{"GrFl", gradientFill("Lnr ")}}), kBounds, 0x51D1E2AC},
      {"upright", modern({{"GrFl", gradientFill("Lnr ", -90)}}), kBounds, 0xD8F5670F},
      {"reflected", modern({{"GrFl", gradientFill("Rflc", 115)}}), kBounds, 0x502C71C6},
      {"radial", modern({{"GrFl", gradientFill("Rdl ")}}), kBounds, 0x92950382},
      {"angle", modern({{"GrFl", gradientFill("Angl", -160)}}), kBounds, 0x2BBE21CB},
      {"diamond", modern({{"GrFl", gradientFill("Dmnd")}}), kBounds, 0x2ACCED5F},
      {"outer stroke", modern({{"FrFX", stroke("OutF", "SClr")}}), kBounds.grownBy(5), 0x3DC5A87D},
      {"inner stroke", modern({{"FrFX", stroke("InsF", "GrFl")}}), kBounds, 0xD696DBDD},
      {"centre stroke", modern({{"FrFX", stroke("CtrF", "Ptrn")}}), kBounds.grownBy(2), 0x19C8333A},
      {"satin", modern({{"ChFX", contoured("MpgS", 100)}}), kBounds, 0xE9CE4F34},
      {"inverted satin", modern({{"ChFX", usual({{"Invr", boolean(true)}})}}), kBounds, 0x07DE8199},
      {"edge glow", modern({{"IrGl", edgeGlow}}), kBounds, 0x3EE8541D},
      {"centre glow", modern({{"IrGl", contoured("TrnS", 60)}}), kBounds, 0x6E9C26C3},
      {"inner shadow", modern({{"IrSh", contoured("TrnS", 100)}}), kBounds, 0x9B9930CC},
      {"outer bevel", modern({{"ebbl", bevel("OtrB")}}), kGrown, 0x672A83E3},
      {"inner bevel", modern({{"ebbl", bevel("InrB")}}), kBounds, 0x426EABE2},
      {"sunken bevel", modern({{"ebbl", bevel("InrB", "Out ")}}), kBounds, 0x041CCC18},
      {"emboss", modern({{"ebbl", bevel("Embs")}}), kGrown, 0x0B3325DE},
      {"pillow", modern({{"ebbl", bevel("PlEb")}}), kGrown, 0x47F56DA5},
      {"stroke emboss", modern({{"ebbl", bevel("strokeEmboss")}}), kGrown, 0x688AC641},
      {"glow without its contour", modern({{"OrGl", contoured("TrnS", 60)}}), kGrown, 0xB9CB6A99},
      {"gradient glow", modern({{"OrGl", usual({{"Grad", rainbow()}})}}), kGrown, 0xB1BBD43B},
      {"shadow", modern({{"DrSh", contoured("TrnS", 100)}}), {-4, 5, 22, 27}, 0x43EB7E57},
      {"global shadow", modern({{"DrSh", globalLight}}), {-7, 5, 19, 27}, 0x664B2DC1},
      {"all, stored in reverse",
       modern({{"DrSh", usual()},
               {"OrGl", usual()},
               {"ebbl", bevel("Embs")},
               {"IrSh", usual({{"Dstn", pixels(9)}, {"Clr ", color(rgb(0x004000))}})},
               {"IrGl", edgeGlow},
               {"ChFX", usual()},
               {"GrFl", gradientFill("Rdl ")},
               {"FrFX", stroke("CtrF", "SClr")},
               {"patternFill", tiles()},
               {"SoFi", usual()}}),
       {-12, -3, 30, 35},
       0xB13CAFFB},
  });
}

TEST(Renderer, DrawsLegacyEffectsToTheUnit) {
  const LegacyHalo halo{.color = rgb(0xE02060, 200), .blur = 3, .intensity = 250};
  const LegacyHalo green{.color = rgb(0x20C040, 140), .blur = 2};
  const std::string fill = legacyFill(rgb(0x3050F0, 128));
  expectPictures({
      {"fill", older({fill}), kBounds, 0xA003800D},
      {"edge glow", older({legacyInnerGlow(halo, true)}), kBounds, 0x235D8D42},
      {"centre glow", older({legacyInnerGlow(halo, false)}), kBounds, 0x50A9841C},
      {"inner shadow", older({legacyShadow("isdw", halo, 120, 7)}), kBounds, 0x3B7F42E1},
      {"outer bevel", older({oldBevel(1, 4)}), kGrown, 0x9BBD98BE},
      {"inner bevel", older({oldBevel(2, 20)}), kBounds, 0x8A6F2DBB},
      {"flat bevel", older({oldBevel(2, 0)}), kBounds, 0x1C1B975C},
      {"emboss", older({oldBevel(3, 7)}), kGrown, 0xFA1EB57B},
      {"sunken pillow", older({oldBevel(4, 7, true)}), kGrown, 0x9A55E9FB},
      {"unknown bevel", older({oldBevel(5, 7)}), kGrown, 0xC64EBA96},
      {"outer glow", older({legacyOuterGlow(halo)}), kGrown, 0x3DC1B69E},
      {"shadow", older({legacyShadow("dsdw", halo, -40, 10)}), {-13, -4, 17, 20}, 0xE2F6396B},
      {"all, stored in reverse",
       older({legacyShadow("dsdw", green, 120, 10), legacyOuterGlow(halo), oldBevel(3, 7),
              legacyShadow("isdw", green, 120, 4), legacyInnerGlow(halo, true), fill}),
       {-9, -1, 30, 36},
       0xAD2EC30A},
  });
}

TEST(Renderer, AGlowTakesItsRoomEvenIfItCannotBeSeen) {
  const Items unseen = usual({{"blur", pixels(45)}, {"Opct", percent(0)}});
  EXPECT_EQ(renderLayerEffects(subject(), modern({{"OrGl", unseen}})).bounds(),
            kBounds.grownBy(30));
}

TEST(Renderer, DoesWithoutEmptyCurvesAndGradients) {
  const auto alphas = [](const EffectList& effects) {
    return rowsOf(renderLayerEffects(subject(), effects));
  };
  EXPECT_EQ(alphas(modern({{"DrSh", usual({{"Inpr", percent(50)}, {"TrnS", contour({})}})}})),
            alphas(modern({{"DrSh", usual()}})));

  const LayerImage dot = painted({0, 0, 1, 1}, solid(rgb(0xFFFFFF)));
  const Items empty = usual({{"Type", enumerated("GrdT", "Lnr ")}, {"Grad", gradient({}, {})}});
  EXPECT_EQ(renderLayerEffects(dot, modern({{"GrFl", empty}})).at(0, 0), rgb(0xFEFEFE));
  // No room for a ramp: its first stop, red at 80 percent.
  EXPECT_EQ(renderLayerEffects(dot, modern({{"GrFl", gradientFill("Rdl ")}})).at(0, 0),
            rgb(0xFE3232));
}

TEST(Renderer, RefusesAnEffectThatLacksWhatItNeeds) {
  for (const EffectList& effects : {modern({{"ebbl", usual()}}), modern({{"patternFill", usual()}}),
                                    modern({{"FrFX", stroke("????", "SClr")}}),
                                    modern({{"????", usual()}}), older({oldBevel(0, 5)})}) {
    ASSERT_TRUE(effects.hasEffects());
    EXPECT_EQ(errorOf([&] { renderLayerEffects(subject(), effects); }), ErrorCode::kBadEffect);
  }
}

TEST(Renderer, RefusesAnOversizedEffectBeforeAllocatingIt) {
  struct NoMemory : TaggedAllocator {
    using TaggedAllocator::allocate;
    void* allocate(size_t) override { return nullptr; }
    void release(void*) override {}
  } allocator;
  const auto failure = [&](const Rect& bounds, const EffectList& effects) {
    const LayerImage layer = LayerImage::blank(bounds);
    const AllocatorScope scope(allocator);
    return errorOf([&] { renderLayerEffects(layer, effects); });
  };
  const auto shadow = [](double angle, double distance) {
    return modern({{"DrSh", {{"lagl", degrees(angle)}, {"Dstn", pixels(distance)}}}});
  };

  // Too wide, too high, within 16 bits but vast, and beyond any integer.
  for (const EffectList& effects :
       {shadow(180, 17000), shadow(90, 66000), shadow(135, 20000), shadow(30, 1e300)}) {
    EXPECT_EQ(failure(kBounds, effects), ErrorCode::kTooLarge);
  }
  // Each of these adds three pixels on every side.
  for (const EffectList& effects :
       {modern({{"OrGl", usual()}}), modern({{"ebbl", bevel("PlEb")}}),
        modern({{"FrFX", {{"Styl", enumerated("FStl", "OutF")}, {"Sz  ", pixels(3)}}}}),
        modern({{"FrFX", {{"Styl", enumerated("FStl", "CtrF")}, {"Sz  ", pixels(7)}}}}),
        older({legacyOuterGlow({.color = {}, .blur = 3})})}) {
    EXPECT_EQ(failure({0, 0, kMaxImageWidth - 5, 1}, effects), ErrorCode::kTooLarge);
    EXPECT_EQ(failure({0, 0, kMaxImageWidth - 6, 1}, effects), ErrorCode::kNoMemory);
  }
}

}  // namespace
}  // namespace kestrow
