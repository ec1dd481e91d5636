/*
 * Builds layers with effect blocks in memory, reads them back through PsdFile::preread and checks
 * the EffectList that results. Effects come from two kinds of block, the descriptor block 'lfx2'
 * and the legacy block 'lrFX', and several tests turn on which of them wins when a layer has both.
 * Input that is merely not understood ends the reading quietly and is noted, while damaged input
 * fails the whole document with an error code. The tests make their bad input by replacing bytes
 * in good blocks.
 */
#include "flaexport/psd/effect_blocks.h"

#include <gmock/gmock.h>

#include "flaexport/psd/psd_file.h"
#include "samples/builder/document.h"
#include "samples/builder/effect_descriptors.h"
#include "samples/builder/legacy_effects.h"
#include "tests/flaexport/support/error_of.h"

namespace kestrow {
namespace {

using namespace builder;
using testing::ElementsAre;
using testing::FieldsAre;
using Type = GradientStop::Type;

// The effects of a layer with these blocks, in a document that has one pattern and its own light.
EffectList effectsOf(const Items& blocks) {
  Layer layer = paintedLayer("a", {0, 0, 1, 1}, solid(rgb(0)));
  // The blocks are stored in the order given, and the tests with both kinds of block rely on it.
  for (const auto& [key, data] : blocks) layer = layer.withBlock(key, data);
  const Document document{
      1, 1, {layer}, resource(1037, u32(-45)), pattern("tile", 1, 1, solid(rgb(0x010203)))};
  return PsdFile(PsdStream::fromBytes(document.bytes())).preread().layers.front().effects;
}

const std::string kFill = legacyFill(rgb(0x102030, 128));

TEST(DescriptorEffects, HoldEveryKindOfValue) {
  const std::string smooth =
      object("Pnt ", {{"Hrzn", integer(-3)}, {"Vrtc", pixels(4.9)}, {"Cnty", boolean(true)}});
  // Fractions are cut towards zero: -30.9 gives -30, 12.5 gives 12 and 4.9 gives 4. Long names
  // such as "textureDepth" and "strokeEmboss" are found afterwards under four-letter codes.
  const Items items = {
      {"Dstn", integer(-7)},
      {"lagl", degrees(-30.9)},
      {"textureDepth", real(12.5)},
      {"bvlS", enumerated("BESl", "strokeEmboss")},
      {"Clr ", object("RGBC", {{"Grn ", real(128.7)}, {"Rd  ", real(255)}, {"????", real(259)}})},
      {"phase", smooth},
      {"TrnS", contour({{0, 9}, {255, 1}})},
      {"Ptrn", patternNamed("tile")}};
  const EffectList effects = effectsOf({{"lfx2", effectsBlock({{"patternFill", items}})}});
  const LayerEffect* effect = effects.findEffect("PtFi"_id);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->globalAngle(), -45);
  EXPECT_EQ(effect->paramValue("Dstn"_id), -7);
  EXPECT_EQ(effect->paramValue("lagl"_id), -30);
  EXPECT_EQ(effect->paramValue("txdp"_id), 12);
  EXPECT_EQ(effect->paramCode("bvlS"_id), "stem"_id);
  // Components are matched by key, not by position. 255 is red and 128.7 becomes 0x80 for green.
  // The one with the unknown key goes to blue, where 259 keeps its low byte, 3.
  EXPECT_EQ(effect->paramValue("Clr "_id), 0xFF8003);
  // The boolean stored with the point has no influence on its third field, which stays false.
  EXPECT_EQ(*effect->paramAs<EffectPoint>("phaz"_id), (EffectPoint{-3, 4, false}));
  EXPECT_EQ(*effect->paramAs<Contour>("TrnS"_id), (Contour{{0, 9, true}, {255, 1, true}}));
  // The descriptor holds just the pattern's identifier. The pixels come from the document's own
  // pattern.
  EXPECT_EQ(effect->paramAs<EffectPattern>("Ptrn"_id)->image->at(0, 0), rgb(0x010203));
}

TEST(DescriptorEffects, MergeAGradientsStopsByLocation) {
  // Locations run to 4096 and are rounded to percent: 61 gives 1.49, so 1, and 62 gives 1.51, so
  // 2. 2048 and 2050 both give 50 and merge into one stop. Opacity is cut to whole percent before
  // it is scaled: 50.9 becomes 50 and then 127. The colour stops are deliberately out of order,
  // but the result is sorted.
  const std::string stops =
      gradient({colorStop(rgb(1), 0), colorStop(rgb(3), 2048), colorStop(rgb(2), 61),
                colorStop(rgb(4), 4096)},
               {opacityStop(100, 62), opacityStop(50.9, 2050), opacityStop(20, 3072)});
  const EffectList effects = effectsOf({{"lfx2", effectsBlock({{"GrFl", {{"Grad", stops}}}})}});
  ASSERT_TRUE(effects.findEffect("GrFl"_id));
  EXPECT_THAT(
      *effects.findEffect("GrFl"_id)->paramAs<Gradient>("Grad"_id),
      ElementsAre(
          FieldsAre(rgb(1, 255), 0, Type::kBoth), FieldsAre(rgb(2, 0), 1, Type::kColor),
          FieldsAre(rgb(0, 255), 2, Type::kOpacity), FieldsAre(rgb(3, 127), 50, Type::kBoth),
          FieldsAre(rgb(0, 51), 75, Type::kOpacity), FieldsAre(rgb(4, 51), 100, Type::kBoth)));
}

TEST(DescriptorEffects, EndQuietlyAtWhatIsNotUnderstood) {
  // The cases are an unknown effect, an unknown item, an unknown blend mode, an unknown
  // enumeration type, an unknown colour class, a colour without components and a pattern that the
  // document lacks.
  const std::pair<std::string, Items> strangers[] = {
      {"dropShadowMulti", {}},
      {"IrSh", {{"present", boolean(true)}}},
      {"IrSh", {{"Md  ", enumerated("BlnM", "linearBurn")}}},
      {"IrSh", {{"Md  ", enumerated("????", "Nrml")}}},
      {"IrSh", {{"Clr ", object("HSBC", {})}}},
      {"IrSh", {{"Clr ", object("RGBC", {})}}},
      {"IrSh", {{"Ptrn", patternNamed("missing")}}}};
  for (const auto& stranger : strangers) {
    // The stranger stands between two good effects. The one before it is kept, and the one after
    // it is lost with the stranger, because reading stops there.
    const EffectList effects =
        effectsOf({{"lfx2", effectsBlock({{"SoFi", {}}, stranger, {"DrSh", {}}})}});
    EXPECT_TRUE(effects.findEffect("SoFi"_id));
    EXPECT_FALSE(effects.findEffect("IrSh"_id) || effects.findEffect("DrSh"_id));
    EXPECT_TRUE(effects.hasUnreadEffects());
  }
}

TEST(DescriptorEffects, NoteEffectsLeftUnreadOnlyWhereTheyCount) {
  const std::string unread = effectsBlock({{"dropShadowMulti", {}}});
  const std::string noise = effectsBlock(
      {{"GrFl", {{"Grad", object("Grdn", {{"Nm  ", text("Noise")}, {"ClrS", real(0)}})}}}});
  // The fourth and fifth cases hold the same two blocks in opposite order, and the block that
  // comes first decides.
  const struct {
    Items blocks;
    bool hasUnread;
  } cases[] = {
      {{{"lfx2", effectsBlock({{"SoFi", {}}, {"DrSh", {}}})}}, false},
      {{{"lfx2", unread}}, true},
      {{{"lfx2", noise}}, true},
      {{{"lfx2", unread}, {"lrFX", legacyBlock({kFill})}}, true},
      // The legacy effects speak for the layer.
      {{{"lrFX", legacyBlock({kFill})}, {"lfx2", unread}}, false},
      {{{"lfx2", replaced(unread, "master", "mister")}, {"lrFX", legacyBlock({kFill})}}, false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(effectsOf(each.blocks).hasUnreadEffects(), each.hasUnread);
  }
}

TEST(DescriptorEffects, SilenceTheLegacyBlockOnceTheMasterSwitchIsRead) {
  const auto sourceWith = [](const std::string& old, const std::string& with) {
    // The replacements used below are as long as what they replace, so the sizes stored in the
    // block stay right.
    const std::string block = replaced(effectsBlock({{"SoFi", {}}}), old, with);
    return effectsOf({{"lfx2", block}, {"lrFX", legacyBlock({kFill})}}).source();
  };
  EXPECT_EQ(sourceWith("", ""), EffectSource::kDescriptor);
  // A descriptor that is switched off still overrules the legacy block, so the layer ends with no
  // effects at all. The same holds when its one effect is disabled.
  EXPECT_EQ(sourceWith("Switch" + boolean(true), "Switch" + boolean(false)), EffectSource::kNone);
  EXPECT_EQ(sourceWith("enab" + boolean(true), "enab" + boolean(false)), EffectSource::kNone);
  // In the last three cases the descriptor block does not get as far as a readable master switch,
  // so the legacy fill counts.
  EXPECT_EQ(sourceWith("master", "mister"), EffectSource::kLegacy);
  EXPECT_EQ(sourceWith("#Prc", "#Pxl"), EffectSource::kLegacy);
  EXPECT_EQ(sourceWith(u32(0), u32(1)), EffectSource::kLegacy);
}

TEST(LegacyEffects, AreKnownByKeyAndSize) {
  constexpr size_t kHeadSize = 12;
  // The head is cut off so that the same body can be stored again under other keys and with other
  // lengths.
  const std::string shadow =
      legacyShadow("dsdw", {rgb(0x405060, 99), 5, 60}, -40, 9).substr(kHeadSize);
  // The inner shadow is four bytes too long and is passed over, while the drop shadow with a
  // second colour is accepted. The glow is switched off by the byte after its blend mode. The fill
  // comes last to show that reading goes on after all of these.
  const EffectList effects = effectsOf(
      {{"lrFX",
        legacyBlock({legacyRecord("cmnS", zeros(7)), legacyRecord("isdw", shadow + zeros(4)),
                     legacyRecord("dsdw", shadow + storedColor(rgb(0))),
                     replaced(legacyOuterGlow({}), "scrn\1", "scrn" + zeros(1)), kFill})}});
  EXPECT_FALSE(effects.findEffect("cmnS"_id) || effects.findEffect("isdw"_id) ||
               effects.findEffect("oglw"_id));
  EXPECT_TRUE(effects.findEffect("sofi"_id));
  const LayerEffect* effect = effects.findEffect("dsdw"_id);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->paramValue(legacy::kAngle), -40);
  EXPECT_EQ(effect->paramValue(legacy::kOpacity), 99);
  EXPECT_EQ(effect->paramColor(legacy::kDropShadowColor), rgb(0x405060));
  EXPECT_EQ(effect->paramCode(legacy::kBlendMode), "mul "_id);
}

TEST(LegacyEffects, ReadAColourInItsModel) {
  // Just the number of the colour model changes, from 0 to 7, and the components stay as they
  // were. A reader that ignored the number would still give 0x102030 instead of black.
  const std::string asLab = replaced(kFill, "norm" + u16(0), "norm" + u16(7));
  const EffectList effects = effectsOf({{"lrFX", legacyBlock({asLab})}});
  EXPECT_EQ(effects.findEffect("sofi"_id)->paramColor(legacy::kFillColor), rgb(0));
}

TEST(EffectBlocks, ThatAreDamagedFailTheDocument) {
  const std::string fill = effectsBlock({{"SoFi", {{"Clr ", color(rgb(0))}}}});
  const struct {
    // The first case has a known item of the wrong type, which is an error and not a stranger to
    // be noted. The others are cut short, have a wrong signature or contain an empty record.
    const char* key;
    std::string data;
    ErrorCode code;
  } cases[] = {{"lfx2", effectsBlock({{"SoFi", {{"Nm  ", text("a")}}}}), ErrorCode::kBadItemType},
               {"lfx2", fill.substr(0, fill.size() - 8), ErrorCode::kBadFile},
               {"lrFX", legacyBlock({replaced(kFill, "8BIM", "8BIN")}), ErrorCode::kBadFile},
               {"lrFX", legacyBlock({kFill.substr(0, 30)}), ErrorCode::kBadFile},
               {"lrFX", legacyBlock({kFill, ""}), ErrorCode::kBadFile}};
  for (const auto& each : cases) {
    EXPECT_EQ(errorOf([&] { effectsOf({{each.key, each.data}}); }), each.code);
  }
}

}  // namespace
}  // namespace kestrow
