// Writes the document that export.py times:  make_large_document FILE.psd LAYERS [BLUR]
#include <cmath>
#include <iostream>

#include "platform/os/files.h"
#include "samples/builder/document.h"
#include "samples/builder/effect_descriptors.h"

namespace {

using namespace builder;

constexpr int32_t kLayerWidth = 900;
constexpr int32_t kLayerHeight = 700;

// From 0 to 3, with no pattern that zlib could find.
int grain(int32_t x, int32_t y) {
  // Numbers each pixel of the layer, from 0 to 629999, before scrambling. The product is unsigned,
  // so it wraps instead of overflowing.
  const uint32_t scrambled = static_cast<uint32_t>(y * kLayerWidth + x) * 0x9E3779B1u;
  // The shift by 15 binds tighter than the exclusive or, and the last shift applies to the whole
  // product. It keeps the top two bits, hence 0 to 3.
  return static_cast<int>((scrambled ^ scrambled >> 15) * 0x85EBCA6Bu >> 30);
}

// An ellipse with a soft edge, which compresses about as well as a photograph.
Pixel texturedEllipse(int32_t x, int32_t y) {
  // 0 in the middle of the layer, at (450, 350), and 1 on the rim of the ellipse.
  const double radius = std::hypot(2.0 * x / kLayerWidth - 1, 2.0 * y / kLayerHeight - 1);
  const auto ramp = [&](int across, int down) {
    return static_cast<uint8_t>(x / across + y / down + grain(x, y));
  };
  // The ramps may pass 255 and wrap in the cast: 179 + 233 + 3 is 415, which becomes 159. The last
  // value reaches 255 at a radius of about 0.936 and is negative outside the ellipse.
  return {ramp(5, 3), ramp(4, 4), ramp(3, 5), kestrow::truncateToByte((1 - radius) * 4000)};
}

std::string dropShadowBlock(double blur) {
  const Items shadow = {
      {"Opct", percent(75)}, {"lagl", degrees(120)}, {"Dstn", pixels(10)}, {"blur", pixels(blur)}};
  return effectsBlock({{"DrSh", shadow}});
}

std::string largeDocument(int layerCount, int blur) {
  Layer layer = paintedLayer("Ellipse", {0, 0, kLayerWidth, kLayerHeight}, texturedEllipse);
  if (blur > 0) layer = layer.withBlock("lfx2", dropShadowBlock(blur));
  Document document{2000, 1500};
  for (int i = 0; i < layerCount; ++i) {
    document.layers.push_back(layer);
    // Moved after the copy is stored, so the first layer keeps its place at the origin.
    layer.bounds = layer.bounds.movedBy({20, 15});
  }
  return document.bytes();
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) &&
      os::writeFile(argv[1],
                    largeDocument(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 0))) {
    return EXIT_SUCCESS;
  }
  std::cerr
      << "usage: make_large_document FILE.psd LAYERS [BLUR], in a folder that can be written\n";
  return EXIT_FAILURE;
}
