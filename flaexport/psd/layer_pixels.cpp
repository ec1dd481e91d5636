/*
 * Reads a layer's channels as stored rows first and decodes them to pixels later, one row at a
 * time. readChannels or readMergedChannels gathers the rows, decodeColors builds an opaque image
 * from three of them, and render adds mask, transparency and opacity to its alpha.
 */
#include "flaexport/psd/layer_pixels.h"

#include "flaexport/errors.h"

namespace kestrow {
namespace {

constexpr int kColorChannelCount = 3;

// The mask's values become the alpha of an image that is still opaque.
void applyMask(const LayerMask& mask, const ChannelRows& rows, LayerImage& image) {
  // Pixels outside the mask's bounds take its default colour: 0 hides them, and any other value
  // leaves them opaque.
  if (mask.defaultColor == 0) image.forEachPixel([](Pixel& pixel) { pixel.alpha = 0; });
  const Rect overlap = intersectionOf(mask.bounds, image.bounds());
  if (overlap.area() == 0) return;

  OwnedBlock values(mask.bounds.width());
  for (int32_t y = overlap.top; y < overlap.bottom; ++y) {
    rows[y - mask.bounds.top].decode(values.bytes());
    // A stored row can only be decoded from its start, so the buffer is as wide as the mask and
    // the part left of the image is stepped over. With the mask at 10 and the image at 25, that is
    // 15 values.
    const uint8_t* value = values.data() + (overlap.left - mask.bounds.left);
    for (Pixel& pixel :
         image.pixels(y).subspan(overlap.left - image.bounds().left, overlap.width())) {
      pixel.alpha = *value++;
    }
  }
}

void decodeAlpha(const ChannelRows& transparency, uint8_t opacity, LayerImage& image) {
  OwnedBlock values(image.width());
  for (int32_t y = image.bounds().top; y < image.bounds().bottom; ++y) {
    transparency[y - image.bounds().top].decode(values.bytes());
    const uint8_t* value = values.data();
    for (Pixel& pixel : image.pixels(y)) {
      // Adding 1 to both factors lets the shift stand in for two divisions by 255 and keeps full
      // values exact: 255 * 256 * 256 >> 16 is 255. A value of 128 at opacity 127 gives 255 * 129
      // * 128 >> 16 = 64.
      pixel.alpha = static_cast<uint8_t>(pixel.alpha * (*value++ + 1) * (opacity + 1) >> 16);
    }
  }
}

}  // namespace

LayerChannels readChannels(PsdStream& stream, const PsdLayer& layer) {
  LayerChannels channels;
  for (const StoredChannel& stored : layer.channels) {
    const auto read = [&](const Rect& bounds) {
      return readChannelRows(stream, stored.length, bounds);
    };
    switch (stored.id) {
      case ChannelId::kRed: channels.red = read(layer.bounds); break;
      case ChannelId::kGreen: channels.green = read(layer.bounds); break;
      case ChannelId::kBlue: channels.blue = read(layer.bounds); break;
      case ChannelId::kTransparency: channels.transparency = read(layer.bounds); break;
      case ChannelId::kUserMask:
        if (layer.mask) {
          channels.mask = read(layer.mask->bounds);
        } else {
          // The bytes have to be used up even without a mask, or the next channel would be read
          // from the wrong place.
          stream.skip(stored.length);
        }
    }
  }
  return channels;
}

LayerChannels readMergedChannels(PsdStream& stream, const Rect& bounds, int channelCount) {
  require(channelCount >= kColorChannelCount, ErrorCode::kBadFile);
  const Compression compression = toCompression(stream.readU16());
  std::vector<uint32_t> lengths[kColorChannelCount];
  for (auto& table : lengths) table = readRowLengths(stream, bounds, compression);
  // The tables of further channels stand between the three read above and the first row. With 4
  // channels of 100 rows, 200 bytes are skipped.
  if (compression == Compression::kPackBits) {
    stream.skip(uint64_t{sizeof(uint16_t)} * bounds.height() * (channelCount - kColorChannelCount));
  }
  LayerChannels channels;
  channels.red.emplace(stream, lengths[0], compression);
  channels.green.emplace(stream, lengths[1], compression);
  channels.blue.emplace(stream, lengths[2], compression);
  return channels;
}

LayerImage decodeColors(const Rect& bounds, const ChannelRows& red, const ChannelRows& green,
                        const ChannelRows& blue) {
  LayerImage image(bounds);
  image.allocatePixels();
  const size_t width = bounds.width();
  // One buffer serves all rows, with a plane for each colour, so that the three decoded rows exist
  // side by side.
  OwnedBlock planes(width * kColorChannelCount);
  const auto decoded = [&](const ChannelRows& rows, int32_t y, size_t plane) {
    const auto values = planes.bytes().subspan(plane * width, width);
    rows[y - bounds.top].decode(values);
    return values.data();
  };
  for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
    const uint8_t* reds = decoded(red, y, 0);
    const uint8_t* greens = decoded(green, y, 1);
    const uint8_t* blues = decoded(blue, y, 2);
    // The members of a pixel are in the order blue, green, red, alpha.
    for (Pixel& pixel : image.pixels(y)) pixel = {*blues++, *greens++, *reds++, kOpaque};
  }
  return image;
}

LayerImage render(const PsdLayer& layer, const LayerChannels& channels) {
  require(layer.bounds.area() > 0, ErrorCode::kEmptyLayer);
  require(layer.mask || channels.transparency || layer.kind == LayerKind::kBackground,
          ErrorCode::kNoTransparency);
  require(channels.red && channels.green && channels.blue, ErrorCode::kMissingColorChannel);

  LayerImage image = decodeColors(layer.bounds, *channels.red, *channels.green, *channels.blue);
  image.setName(layer.name);
  // Without a transparency channel a layer is opaque, whatever its mask and its opacity.
  if (channels.transparency) {
    // The mask goes first because it overwrites alpha, while decodeAlpha multiplies it. The other
    // way round, transparency and opacity would be lost wherever the mask lies. readChannels fills
    // the mask channel only if the layer has mask data, so layer.mask is set here.
    if (channels.mask) applyMask(*layer.mask, *channels.mask, image);
    decodeAlpha(*channels.transparency, layer.opacity, image);
  }
  return image;
}

}  // namespace kestrow
