/*
 * Checks, byte for byte, the streams that FlashFile writes, mostly against the templates from
 * ResourceLoader with a few bytes patched. The tests add layers to a FlashFile, and written()
 * sends it into a MemoryStorage, whose streams they then read. The media helpers build on each
 * other: mediaOf() writes one image, chunksOf() splits its stream, and inflated() joins and
 * decompresses the chunks. MemoryStorage also counts its operations, so that a test can fail each
 * in turn.
 */
#include "flaexport/fla/flash_file.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <map>
#include <random>

#include "flaexport/plugin/resource_loader.h"

namespace kestrow {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// Keeps its streams in memory, and fails its nth operation if asked to.
struct MemoryStorage final : os::CompoundFile {
  struct MemoryStream final : Stream {
    MemoryStream(MemoryStorage& owner, std::string& stored) : storage(owner), contents(stored) {}

    bool write(std::span<const uint8_t> bytes) override {
      contents.append(bytes.begin(), bytes.end());
      return storage.succeeds();
    }
    bool commit() override { return storage.succeeds(); }

    MemoryStorage& storage;
    std::string& contents;
  };

  std::unique_ptr<Stream> createStream(const std::string& name, Status&) override {
    names.push_back(name);
    return succeeds() ? std::make_unique<MemoryStream>(*this, streams[name]) : nullptr;
  }
  bool commit() override { return true; }
  // Counts from 1, so a failingOperation of 0 fails nothing. Stream creations, writes and stream
  // commits count; the storage's own commit does not.
  bool succeeds() { return ++operations != failingOperation; }

  std::vector<std::string> names;
  std::map<std::string, std::string> streams;
  int operations = 0;
  int failingOperation = 0;
};

MemoryStorage written(const FlashFile& file, int failingOperation = 0) {
  MemoryStorage storage;
  storage.failingOperation = failingOperation;
  ResourceLoader templates(nullptr);
  file.writeStreams(storage, templates);
  return storage;
}

std::string record(int id) { return std::string(ResourceLoader(nullptr).load("FLAS"_id, id)); }

std::string patched(int id, const std::map<size_t, std::string>& patches) {
  std::string bytes = record(id);
  // Each patch overwrites as many bytes as it has, so the offsets after it stay put. A patch that
  // holds a zero byte needs the s suffix, or it would end there.
  for (const auto& [offset, patch] : patches) bytes.replace(offset, patch.size(), patch);
  return bytes;
}

// Reads a little-endian number from its highest byte down: 0x80 0x38 gives 0x3880. at() throws if
// the stream is too short.
uint32_t numberAt(const std::string& bytes, size_t offset, size_t size) {
  uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes.at(offset + size));
  return value;
}

std::string mediaOf(const LayerImage& image) {
  FlashFile file(1, 1);
  file.addLayer("layer", true, image);
  return written(file).streams["Media 1"];
}

// Behind 26 bytes of header, a two-byte length precedes each chunk; a zero length ends the list
// and must be the last thing in the stream.
std::vector<std::string> chunksOf(const std::string& media) {
  std::vector<std::string> chunks;
  size_t at = 26;
  for (; const size_t size = numberAt(media, at, 2); at += 2 + size) {
    chunks.push_back(media.substr(at + 2, size));
  }
  EXPECT_EQ(at + 2, media.size());
  return chunks;
}

// The pixels, and whatever follows the compressed data.
std::pair<std::string, std::string> inflated(const std::string& media) {
  std::string packed;
  for (const std::string& chunk : chunksOf(media)) packed += chunk;
  // Bytes per row times rows, both from the header: 16 * 3 = 48 for a bitmap of 4 by 3 pixels.
  std::string pixels(numberAt(media, 2, 2) * numberAt(media, 6, 2), '\0');
  uLongf size = pixels.size();
  // uncompress2() sets this to the number of bytes it consumed, which tells the compressed data
  // from what follows.
  uLong used = packed.size();
  EXPECT_EQ(uncompress2(reinterpret_cast<Bytef*>(pixels.data()), &size,
                        reinterpret_cast<Bytef*>(packed.data()), &used),
            Z_OK);
  EXPECT_EQ(size, pixels.size());
  return {pixels, packed.substr(used)};
}

// The generator keeps its default seed, so every run gets the same noise. It hardly compresses,
// which makes large images span many chunks.
LayerImage noise(const Rect& bounds) {
  LayerImage image = LayerImage::blank(bounds);
  std::mt19937 random;
  image.forEachPixel([&](Pixel& pixel) { pixel = Pixel::fromWord(random()); });
  return image;
}

TEST(FlashFile, WithoutLayersHasAnEmptyPage) {
  MemoryStorage storage = written(FlashFile(4000, 3));
  EXPECT_THAT(storage.names, ElementsAre("Page 1", "Contents"));
  EXPECT_EQ(storage.streams["Page 1"], record(301) + record(505));
  // Sizes are stored in twentieths of a pixel: 4000 * 20 = 80000 = 0x13880, written 80 38 01, and
  // 3 * 20 = 0x3C.
  EXPECT_EQ(
      storage.streams["Contents"],
      record(101) + '\0' +
          patched(103, {{2, "\1"}, {11, "\x80\x38\1"}, {19, "\x3C\0"s}, {177, "\3"}, {195, "\3"}}));
}

TEST(FlashFile, LaysOutThePageAndTheLibrary) {
  FlashFile file(550, 400);
  file.setBackground({1, 2, 3});
  file.addLayer("low", false, LayerImage::blank({-4, 20, 0, 21}));
  file.addLayer("up", true, LayerImage::blank({1, 1, 2, 2}));
  MemoryStorage storage = written(file);

  EXPECT_THAT(storage.names, ElementsAre("Page 1", "Media 1", "Media 2", "Contents"));
  // Positions include the one-pixel border and are also times 20: the corner (-4, 20) becomes (-5,
  // 19), stored as -100 and 380, or 0xFFFFFF9C and 0x17C. Only the first bitmap spells out its
  // class name; the next has two bytes in its place.
  EXPECT_EQ(storage.streams["Page 1"], record(301) + "\1\0\xFF\xFF\1\0\n\0CPicBitmap"s +
                                           patched(302, {{29, "\x9C\xFF\xFF\xFF\x7C\1\0\0\1"s}}) +
                                           "\3low" + patched(303, {{1, "\1"}}) + record(304) +
                                           "\1\0\7\x80"s +
                                           patched(302, {{29, "\0\0\0\0\0\0\0\0\2"s}}) + "\2up" +
                                           patched(303, {{0, "\1"}}) + patched(305, {{12, "\3"}}));
  EXPECT_EQ(storage.streams["Contents"],
            record(101) + "\0\xFF\xFF\1\0\n\0CMediaBits\5\7Media 1\7low.png\1\0\x09.\\low.png"s +
                patched(102, {{28, "\5"}}) + "\3\x80\5\7Media 2\6up.png\2\0\x08.\\up.png"s +
                patched(102, {{28, "\x09"}}) +
                patched(103, {{2, "\3"}, {60, "\1\2\3"}, {177, "\6"}, {195, "\6"}}));
}

TEST(FlashFile, CutsANameToWhatEachLengthByteHolds) {
  FlashFile file(1, 1);
  file.addLayer(std::string(300, 'n'), true, LayerImage::blank({0, 0, 1, 1}));
  MemoryStorage storage = written(file);
  // The path puts ".\" before the file name and so reaches its limit first: 2 + 249 + 4 = 255. The
  // file name's own length is then 253, or 0xFD.
  const std::string fileName = std::string(249, 'n') + ".png";
  EXPECT_THAT(storage.streams["Page 1"], HasSubstr("\xFF" + std::string(255, 'n') + "\1"));
  EXPECT_THAT(storage.streams["Contents"],
              HasSubstr("\xFD" + fileName + "\1\0\xFF.\\"s + fileName));
}

TEST(FlashFile, RefusesWhatItsNumbersCannotHold) {
  FlashFile file(1, 1);
  const auto add = [&](int32_t width, int32_t height) {
    file.addLayer("big", true, LayerImage::blank({0, 0, width, height}));
  };
  // The border adds 2 to each dimension: (16382 + 2) * 4 = 65536 bytes per row is one more than 16
  // bits hold, and so is 65534 + 2 rows.
  EXPECT_THAT([&] { add(16382, 1); }, ThrowsMessage<FlashError>(HasSubstr("\"big\" is too large")));
  EXPECT_THROW(add(1, 65534), FlashError);
  add(16381, 1);
  add(1, 65533);
  while (file.layers().size() < 251) add(1, 1);
  EXPECT_THAT([&] { add(1, 1); }, ThrowsMessage<FlashError>(StartsWith("Too many layers")));

  MemoryStorage storage = written(file);
  // Media 1 is the first accepted layer, so the refused ones left nothing behind.
  EXPECT_EQ(numberAt(storage.streams["Media 1"], 2, 2), 16383u * 4);
  EXPECT_EQ(numberAt(storage.streams["Media 1"], 12, 4), 16383u * 20);
  EXPECT_EQ(numberAt(storage.streams["Media 2"], 20, 4), 65535u * 20);
}

TEST(FlashFile, AFailureOfAnyStreamIsAnError) {
  FlashFile file(1, 1);
  file.addLayer("layer", true, LayerImage::blank({0, 0, 1, 1}));
  const int operations = written(file).operations;
  for (int n = 1; n <= operations; ++n) EXPECT_THROW(written(file, n), FlashError) << n;
  // The last counted operation belongs to the contents stream, which is created after the others.
  EXPECT_THAT([&] { written(file, operations); },
              ThrowsMessage<FlashError>(StrEq("unable to write contents stream")));
}

TEST(Media, IsPremultipliedInsideATransparentBorder) {
  LayerImage image = LayerImage::blank({5, 5, 7, 6});
  image.at(5, 5) = {.blue = 1, .green = 128, .red = 255, .alpha = 255};
  image.at(6, 5) = {.blue = 200, .green = 100, .red = 50, .alpha = 128};
  // The earlier bitmap must leave nothing behind in the working memory.
  FlashFile file(1, 1);
  file.addLayer("earlier", true, noise({0, 0, 1, 9}));
  file.addLayer("layer", true, image);
  const std::string media = written(file).streams["Media 2"];

  EXPECT_THAT(
      media,
      StartsWith(patched(201, {{2, "\x10\0\4\0\3\0"s}, {12, "\x50\0"s}, {20, "\x3C"}}) + "\x78\1"));
  // The top row's four pixels and one at the left precede the image, and as many follow it. Bytes
  // run alpha, red, green, blue, and the colours match colour * alpha / 256 to the nearest, halves
  // down: 128 * 255 / 256 = 127.5 gives 0x7F.
  const std::string border(5 * 4, '\0');
  EXPECT_EQ(inflated(media).first, border + "\xFF\xFE\x7F\1\x80\x19\x32\x64" + border);
}

TEST(Media, TheFirstChunkDependsOnTheArea) {
  // With their borders these have 65535 and 65536 pixels.
  for (const auto& [bounds, firstSize] :
       {std::pair{Rect{0, 0, 253, 255}, 2u}, {{0, 0, 254, 254}, 2048u}}) {
    const std::string media = mediaOf(noise(bounds));
    const std::vector<std::string> chunks = chunksOf(media);
    EXPECT_EQ(chunks.front().size(), firstSize);
    for (size_t i = 1; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i].size(), 2048u);
    EXPECT_EQ(inflated(media).second, "");
  }
  // A blank image compresses to less than the 2048 bytes of the first chunk, so zeros fill it up.
  const std::string padding = inflated(mediaOf(LayerImage::blank({0, 0, 254, 254}))).second;
  EXPECT_FALSE(padding.empty());
  EXPECT_EQ(padding, std::string(padding.size(), '\0'));
}

}  // namespace
}  // namespace kestrow
