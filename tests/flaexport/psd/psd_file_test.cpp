/*
 * Checks reading in two stages: preread collects the document's properties and layer records, and
 * loadLayer then decodes the pixels of one of them. Documents are built in memory, and bad ones
 * are made by overwriting bytes, cutting the end or giving a layer channel data that does not fit
 * its bounds. The helpers at the top lead from a layer or bytes to a PsdDocument, a LayerImage or
 * its alpha values. The PsdFile that did the preread must also load the layer, so loadTop keeps
 * one for both. Patterns are tested separately, straight on a stream.
 */
#include "flaexport/psd/psd_file.h"

#include <gmock/gmock.h>

#include "flaexport/psd/patterns.h"
#include "samples/builder/document.h"
#include "tests/flaexport/support/error_of.h"

namespace kestrow {
namespace {

using namespace builder;
using namespace std::string_literals;
using testing::ElementsAre;

// Two by two pixels, so a channel of it is four bytes when raw, and alphas gives four values: (1,
// 1), (2, 1), (1, 2) and (2, 2).
constexpr Rect kSquare{1, 1, 3, 3};

// Along a row red changes at every pixel, green is constant and blue mostly holds for seven
// pixels, so packed rows meet long runs, short runs and none. Large and negative values wrap to a
// byte.
Pixel varied(int32_t x, int32_t y) {
  return {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x / 7 + y),
          255};
}

Layer plain(const std::string& name = "plain") { return paintedLayer(name, kSquare, varied); }

PsdDocument preread(const std::string& bytes) {
  return PsdFile(PsdStream::fromBytes(bytes)).preread();
}

std::vector<PsdLayer> layersOf(std::vector<Layer> layers) {
  return preread(Document{4, 4, std::move(layers)}.bytes()).layers;
}

// Layers are stored from the bottom up, so the last is the top one. The name "doc.psd" is what a
// flat document's layer gets.
LayerImage loadTop(const std::string& bytes) {
  PsdFile file(PsdStream::fromBytes(bytes, "doc.psd"));
  return file.loadLayer(file.preread().layers.back());
}

// Above another layer, so that it is never taken for the background.
LayerImage load(const Layer& layer) { return loadTop(Document{4, 4, {plain(), layer}}.bytes()); }

std::vector<int> alphas(LayerImage image) {
  std::vector<int> values;
  image.forEachPixel([&](Pixel pixel) { values.push_back(pixel.alpha); });
  return values;
}

bool shows(const LayerImage& image, const Rect& bounds, const Painter& painter) {
  // The bounds are compared first, so that at() is not asked for pixels outside the image.
  if (image.bounds() != bounds) return false;
  for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
    for (int32_t x = bounds.left; x < bounds.right; ++x) {
      if (image.at(x, y) != painter(x, y)) return false;
    }
  }
  return true;
}

TEST(PsdFile, RefusesWhatItCannotRead) {
  // Offset 14 is the height, 22 the depth and 24 the colour mode. The length of the resources
  // stands at 30, and the first resource begins at 34. Its size at 42 becomes 3 although it has
  // two bytes, which runs past the end of the section.
  const struct {
    size_t offset;
    std::string bytes;
    ErrorCode code;
  } cases[] = {{0, "8BPX", ErrorCode::kNotAPhotoshopFile}, {4, u16(2), ErrorCode::kBadVersion},
               {14, u32(-1), ErrorCode::kBadFile},         {22, u16(16), ErrorCode::kBadDepth},
               {24, u16(4), ErrorCode::kUnsupportedMode},  {30, u32(-2), ErrorCode::kBadFile},
               {34, "8BIX", ErrorCode::kBadResource},      {42, u32(3), ErrorCode::kBadFile}};
  for (const auto& each : cases) {
    std::string bytes = Document{4, 4, {plain()}, resource(1000, "ab")}.bytes();
    bytes.replace(each.offset, each.bytes.size(), each.bytes);
    EXPECT_EQ(errorOf([&] { preread(bytes); }), each.code) << each.offset;
  }
}

TEST(PsdFile, EveryTruncationOfWhatItNeedsIsABadFile) {
  const std::string flat = Document{4, 4}.bytes();
  const std::string layered =
      Document{4, 4, {plain().withMask(kSquare, 0, [](int, int) { return 9; })}}.bytes();
  // The merged picture takes 50 bytes: 2 for the compression, then for each of 3 channels and 4
  // rows a 2-byte count and 2 packed bytes. A layered document is read without it, so it is cut
  // off and what remains is all needed.
  const size_t mergedSize = 2 + 3 * 4 * (2 + 2);
  for (const std::string& bytes : {flat, layered.substr(0, layered.size() - mergedSize)}) {
    // The whole must load first, or failures of the shorter pieces would prove nothing.
    EXPECT_EQ(errorOf([&] { loadTop(bytes); }), std::nullopt);
    for (size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_EQ(errorOf([&] { loadTop(bytes.substr(0, size)); }), ErrorCode::kBadFile) << size;
    }
  }
}

TEST(PsdFile, ReadsTheResourcesThatEffectsNeed) {
  // "odd" has three bytes, so the resources after it are found only if its padding is skipped. The
  // group list has one entry for two layers, and the second layer gets 0. Of the two versions
  // named, 7 is taken.
  const std::string resources = resource(1000, "odd") + resource(1037, u32(-45)) +
                                resource(1049, u32(60)) + resource(1034, u8(1)) +
                                resource(1026, u16(7)) + resource(1057, "7.0 or 6.0");
  const PsdDocument document = preread(Document{4, 5, {plain(), plain()}, resources}.bytes());
  EXPECT_EQ(document.height, 5);
  EXPECT_EQ(document.globalAngle, -45);
  EXPECT_EQ(document.globalAltitude, 60);
  EXPECT_EQ(document.writerVersion, 7);
  EXPECT_EQ(document.layers[0].groupId, 7);
  EXPECT_EQ(document.layers[1].groupId, 0);
}

TEST(PsdFile, AFlatDocumentIsOneLayerNamedAfterTheFile) {
  // The image must be the same with and without an alpha channel, because varied is opaque.
  for (const Compression compression : {Compression::kRaw, Compression::kPackBits}) {
    for (const bool hasAlpha : {false, true}) {
      const LayerImage image =
          loadTop(Document{9, 5, {}, "", "", varied, hasAlpha, compression}.bytes());
      EXPECT_TRUE(shows(image, {0, 0, 9, 5}, varied));
      EXPECT_EQ(image.name(), "doc.psd");
    }
  }
}

TEST(PsdFile, NamesLayers) {
  const std::string shortName(28, 's');
  const std::string longName(29, 'l');
  // The bottom layer has no transparency and is called "Background" whatever its names say. An
  // empty name becomes "Layer 1" from its position. A Unicode name of 28 characters is passed over
  // for the short one, and one of 30 is taken. Carriage returns become spaces.
  const auto layers =
      layersOf({plain("sky").withoutChannel(-1).withBlock("luni", unicode(longName)), plain(""),
                plain("a\rb").withBlock("lyid", u32(77)),
                plain("kept").withBlock("luni", unicode(shortName)),
                plain("cut").withBlock("luni", unicode(longName + "\r"))});
  std::vector<std::string> names;
  for (const PsdLayer& layer : layers) names.push_back(layer.name);
  EXPECT_THAT(names, ElementsAre("Background", "Layer 1", "a b", "kept", longName + " "));
  // A layer without an 'lyid' block gets its index as its identifier.
  EXPECT_EQ(layers[1].id, 1);
  EXPECT_EQ(layers[2].id, 77);
}

TEST(PsdFile, ALayerIsHiddenWhenAnySetAroundItIs) {
  // From the bottom up: 'x' a layer, '(' and '[' end markers new and old, ')' a set, '#' a hidden
  // one.
  const std::pair<std::string, std::string> cases[] = {{"x(x(x)x#x", "10001"},
                                                       {"(x(x#x)", "101"},
                                                       {"[x#(x)", "01"},
                                                       {"((x)(x)x#", "000"},
                                                       {"x#(x", "11"}};
  const std::map<char, Layer> records = {{'x', plain()},
                                         {'(', setEnd()},
                                         {')', layerSet("set")},
                                         {'#', layerSet("set").hidden()},
                                         {'[', Layer{"</Layer set>"}.withBlock("lnsr", "lset")}};
  for (const auto& [stack, expected] : cases) {
    std::vector<Layer> layers;
    for (const char record : stack) layers.push_back(records.at(record));
    std::string shown;
    for (const PsdLayer& layer : layersOf(layers)) {
      if (!layer.isSetMarker()) shown += layer.visible ? '1' : '0';
    }
    EXPECT_EQ(shown, expected) << stack;
  }
}

TEST(PsdFile, ATypeBlockThatCannotBeParsedCostsOnlyTheText) {
  // The identifier comes after the bad block and must still be read.
  const auto layers = layersOf({plain().withBlock("TySh", "nonsense").withBlock("lyid", u32(5))});
  EXPECT_FALSE(layers[0].text);
  EXPECT_EQ(layers[0].id, 5);
}

TEST(LayerPixels, RawAndPackedChannelsGiveTheSamePicture) {
  // The layer reaches beyond the canvas on all sides. Its rows are 305 pixels wide, more than the
  // 128 bytes that one PackBits step can give, so each row needs several steps.
  const Rect bounds{-5, -2, 300, 4};
  for (const Compression compression : {Compression::kRaw, Compression::kPackBits}) {
    EXPECT_TRUE(shows(load(paintedLayer("wide", bounds, varied, compression)), bounds, varied));
  }
}

TEST(LayerPixels, PackBitsSkipsItsNoOperationAndDropsExtraOutput) {
  // FE repeats AA three times (257 - 254), 80 does nothing and 02 copies the next three bytes. 81
  // asks for 128 times 7, but just one place of the seven is left.
  const uint8_t stored[] = {0xFE, 0xAA, 0x80, 0x02, 0x01, 0x02, 0x03, 0x81, 0x07};
  std::vector<uint8_t> row(7);
  ChannelRow{stored, Compression::kPackBits}.decode(row);
  EXPECT_THAT(row, ElementsAre(0xAA, 0xAA, 0xAA, 1, 2, 3, 7));
}

TEST(LayerPixels, AlphaCombinesTransparencyOpacityAndMask) {
  const Plane ramp = [](int32_t x, int32_t y) { return 10 * y + x; };
  const Layer faint = paintedLayer("faint", kSquare, solid(rgb(0, 127)));
  const Rect corner{2, 0, 5, 2};
  const Rect far{10, 10, 12, 12};
  // Products are rounded: 127 * 100 / 255 is 49.8, so 50. The ramp is 11 at (1, 1), and 127 * 11 /
  // 255 is 5.5 cut short, 5.48, so 5. The corner mask meets the square at (2, 1) alone, where the
  // ramp is 12. Elsewhere the mask's default counts, 0 or 255. Without its channel the mask is
  // ignored, and without transparency a masked layer is opaque, whatever its opacity.
  const std::pair<Layer, std::vector<int>> cases[] = {
      {faint, {127, 127, 127, 127}},
      {faint.withOpacity(100), {50, 50, 50, 50}},
      {faint.withMask({0, 0, 4, 4}, 0, ramp), {5, 6, 10, 11}},
      {plain().withMask(corner, 0, ramp), {0, 12, 0, 0}},
      {plain().withMask(corner, 255, ramp), {255, 12, 255, 255}},
      {plain().withMask(far, 0, ramp), {0, 0, 0, 0}},
      {plain().withMask({}, 0, ramp), {0, 0, 0, 0}},
      {plain().withMask({}, 255, ramp), {255, 255, 255, 255}},
      {plain().withMask(corner, 0, ramp).withoutChannel(-2), {255, 255, 255, 255}},
      {plain().withMask(corner, 0, ramp).withoutChannel(-1).withOpacity(9), {255, 255, 255, 255}}};
  for (const auto& [layer, expected] : cases) EXPECT_EQ(alphas(load(layer)), expected);
}

TEST(LayerPixels, MaskDataOfAnySizeIsLeftAtItsEnd) {
  const Rect corner{2, 0, 5, 2};
  const std::string withParameters = edges(corner) + u8(0) + u8(0x10);
  // The sizes are 18, 28, 40 and 36 bytes. The last holds two rectangles, and the second one with
  // its default of 0 must win: the first does not touch the square and would give 255 everywhere.
  for (const std::string& data :
       {edges(corner) + zeros(2), withParameters + zeros(10), withParameters + zeros(22),
        edges({7, 7, 8, 8}) + u8(255) + zeros(3) + edges(corner)}) {
    Layer layer = plain("masked").withMask(corner, 0, [](int, int) { return 99; });
    layer.maskData = data;
    // The name is stored after the mask data, so it comes out right only if reading resumes
    // exactly at the end of that data.
    EXPECT_EQ(load(layer).name(), "masked");
    EXPECT_THAT(alphas(load(layer)), ElementsAre(0, 99, 0, 0)) << data.size();
  }
}

TEST(LayerPixels, SaysWhyALayerCannotBeLoaded) {
  // Channel 0 of the list is the transparency, so red is at index 1.
  const auto withRed = [](const std::string& data) {
    Layer layer = plain();
    layer.channels[1].data = data;
    return layer;
  };
  // The channels are painted for the small square before the bounds change, so the data no longer
  // fits what the record claims.
  const auto claiming = [](const Rect& bounds, Compression compression) {
    Layer layer = paintedLayer("liar", kSquare, varied, compression);
    layer.bounds = bounds;
    return layer;
  };
  // The channels of a bare marker are not read: some writers give them compressions of their own.
  const auto bareMarker = [](int32_t sectionType, int compression) {
    Layer layer = paintedLayer("marker", {}, varied).withBlock("lsct", u32(sectionType));
    for (Channel& channel : layer.channels) channel.data = u16(compression) + "xy";
    return layer;
  };
  const Rect vast{0, 0, kMaxCoordinate, kMaxCoordinate};
  // A marker that has pixels does have its channels read, unlike a bare one. Raw red needs four
  // bytes and gets three. The packed rows need two pixels each: one yields a single pixel, one
  // lacks its second byte and one claims nine bytes. The last case has the right size, so its
  // position alone is refused.
  const std::pair<Layer, ErrorCode> cases[] = {
      {paintedLayer("empty", {}, varied), ErrorCode::kEmptyLayer},
      {Layer{"inside out", {0, 0, -1, -1}, {{0, u16(1)}}}, ErrorCode::kEmptyLayer},
      {bareMarker(1, 2), ErrorCode::kEmptyLayer},
      {bareMarker(3, 3), ErrorCode::kEmptyLayer},
      {withRed(u16(2) + "xy").withBlock("lsct", u32(1)), ErrorCode::kBadFile},
      {plain().withoutChannel(-1), ErrorCode::kNoTransparency},
      {plain().withoutChannel(1), ErrorCode::kMissingColorChannel},
      {Layer{"real mask", kSquare, {{-3, u16(0)}}}, ErrorCode::kBadChannelId},
      {Layer{"bad block", kSquare, {}, 255, true, "", "8BIXlyid" + sized(u32(1))},
       ErrorCode::kBadResource},
      {withRed(u16(0) + "abc"), ErrorCode::kBadFile},
      {withRed(u16(2) + "abcd"), ErrorCode::kBadFile},
      {withRed(u16(1) + u16(2) + u16(2) + "\xFF-\0-"s), ErrorCode::kBadFile},
      {withRed(u16(1) + u16(2) + u16(2) + "\xFF-\1-"), ErrorCode::kBadFile},
      {withRed(u16(1) + u16(2) + u16(9) + "\xFF-\xFF-"), ErrorCode::kBadFile},
      {claiming(vast, Compression::kRaw), ErrorCode::kBadFile},
      {claiming({0, 0, kMaxCoordinate, 2}, Compression::kPackBits), ErrorCode::kBadFile},
      {claiming({3, 1, 1, 3}, Compression::kRaw), ErrorCode::kBadFile},
      {claiming({INT32_MAX - 2, 1, INT32_MAX, 3}, Compression::kRaw), ErrorCode::kBadFile}};
  for (const auto& each : cases) {
    // The difference of the pointers prints the index of the failing case.
    EXPECT_EQ(errorOf([&] { load(each.first); }), each.second) << &each - cases;
  }
}

TEST(Patterns, AreFoundByIdentifierWithoutMovingTheStream) {
  std::string damaged = pattern("damaged", 2, 2, varied);
  // The two changed bytes make this pattern unreadable. It stands in the middle, so finding
  // "colour" shows that the search goes on past it.
  damaged.replace(12, 2, u16(500));
  const std::string patterns =
      pattern("grey", 9, 2, varied, true) + damaged + pattern("colour", 3, 4, varied);
  // The table starts at offset 2, behind "ab", and has to step over the "mask" section by its size
  // to reach the patterns.
  PsdStream stream = PsdStream::fromBytes("ab" + sized("mask") + "8BIMPatt" + sized(patterns));
  PatternTable table(stream, 2);

  EXPECT_TRUE(shows(*table.findPattern("colour"), {0, 0, 3, 4}, varied));
  EXPECT_TRUE(shows(*table.findPattern("grey"), {0, 0, 9, 2},
                    [](int32_t x, int32_t y) { return rgb(varied(x, y).red * 0x010101); }));
  EXPECT_EQ(table.findPattern("damaged"), nullptr);
  EXPECT_EQ(table.findPattern("missing"), nullptr);
  // The lookups read from the shared stream and must put its position back, here to 0.
  EXPECT_EQ(stream.tell(), 0u);
}

}  // namespace
}  // namespace kestrow
