// Writes poster.psd, the sample document:  make_poster samples/poster.psd
#include <iostream>

#include "flaexport/psd/psd_file.h"
#include "platform/os/files.h"
#include "samples/builder/effect_descriptors.h"
#include "samples/builder/shapes.h"

namespace {

using namespace builder;

constexpr Rect kCanvas{0, 0, 480, 640};
// Leaves a margin of 24 at the top and sides and 140 rows below, where the title goes.
constexpr Rect kPicture{24, 24, 456, 500};
constexpr Pixel kPaper = rgb(0xF7EBD3);
constexpr Pixel kInk = rgb(0x261C4A);

Items glow(Pixel light, int opacity, int blur) {
  return {{"Clr ", color(light)}, {"Opct", percent(opacity)}, {"blur", pixels(blur)}};
}

// Lit from above.
Items shadow(Pixel shade, int opacity, int blur, int distance) {
  Items items = glow(shade, opacity, blur);
  // A shadow is a glow's three items and these. The angle is the effect's own, not the document's
  // shared light.
  items.insert(items.end(),
               {{"uglg", boolean(false)}, {"lagl", degrees(90)}, {"Dstn", pixels(distance)}});
  return items;
}

Items outline(Pixel paint, int size) {
  return {{"Styl", enumerated("FStl", "OutF")},
          {"PntT", enumerated("FrFl", "SClr")},
          {"Sz  ", pixels(size)},
          {"Clr ", color(paint)}};
}

Layer sky() {
  // Four colours make three steps over 376 rows, about 125 rows each. Rows from 400 down to the
  // picture's bottom keep the last colour.
  return paintedLayer(
      "Sky", kPicture,
      verticalBlend(kPicture.top, 400, {kInk, rgb(0x6E3478), rgb(0xE2606A), rgb(0xFFB870)}));
}

// The mask fades the stars into the dusk.
Layer stars() {
  const Rect bounds{kPicture.left, kPicture.top, kPicture.right, 220};
  std::vector<Shape> dots;
  for (int i = 1; i <= 40; ++i) {
    // Integer remainders scatter the stars the same way on every run. The first is at (73, 103)
    // with radius 1.15. Centres stay within 36 to 444 across and 36 to 205 down, so no star is cut
    // by the bounds.
    dots.push_back(disc({36.0 + i * i * 37 % 409, 36.0 + i * 67 % 170}, 0.7 + i % 3 * 0.45));
  }
  // The top row gets 255 and the last one, 219, gets 255 * 1 / 196 = 1. The capture by reference
  // is enough because the layer keeps mask bytes, not this function.
  const auto fade = [&](int32_t, int32_t y) { return 255 * (bounds.bottom - y) / bounds.height(); };
  return paintedLayer("Stars", bounds, filled(united(dots), solid(kPaper)))
      .withMask(bounds, 0, fade);
}

Layer sun() {
  // The disc spans 152 to 328 and 182 to 358, which leaves two pixels around it for the soft edge.
  // Change the bounds along with the centre or radius.
  return paintedLayer(
      "Sun", {150, 180, 330, 360},
      filled(disc({240, 270}, 88), verticalBlend(180, 360, {rgb(0xFFF3C4), rgb(0xFFC56E)})));
}

Layer ridge(const std::string& name, const std::vector<Point>& skyline, Pixel peak, Pixel foot) {
  std::vector<Point> outline = skyline;
  // The skyline must run from left to right: adding the right bottom corner first then keeps the
  // outline from crossing itself. These corners lie outside the picture, so the layer's bounds cut
  // off the sides and the base and only the skyline shows as an edge.
  outline.push_back({kCanvas.right, kCanvas.bottom});
  outline.push_back({kCanvas.left, kCanvas.bottom});
  // Starts with no height at the picture's bottom and rises to the highest skyline point, 300 for
  // the far ridge. The blend below is measured from that top too, so each ridge reaches its foot
  // colour 120 rows under its own peak.
  Rect bounds{kPicture.left, kPicture.bottom, kPicture.right, kPicture.bottom};
  for (const Point& point : skyline) {
    bounds.top = std::min(bounds.top, static_cast<int32_t>(point.y));
  }
  return paintedLayer(
      name, bounds,
      filled(polygon(outline), verticalBlend(bounds.top, bounds.top + 120, {peak, foot})));
}

Layer falcon() {
  const Shape outline =
      polygon({{240, 226}, {245, 229}, {247, 238}, {272, 224}, {294, 225}, {340, 250},
               {292, 242}, {270, 247}, {249, 260}, {246, 272}, {256, 300}, {240, 305},
               {224, 300}, {234, 272}, {231, 260}, {210, 247}, {188, 242}, {140, 250},
               {186, 225}, {208, 224}, {233, 238}, {235, 229}});
  // The outline spans 140 to 340 and 224 to 305, so the bounds leave two pixels on each side.
  return paintedLayer("Falcon", {138, 222, 342, 307}, filled(outline, solid(kInk)));
}

// Each letter is a few lines on a grid of 4 by 6.
Layer title() {
  using Letter = std::vector<std::vector<Point>>;
  const Letter letters[] = {
      {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.4, 2.4}, {4, 6}}},
      {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}},
      {{{4, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}},
      {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}},
      {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.2}, {3, 3.2}, {0, 3.2}}, {{2, 3.2}, {4, 6}}},
      {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}},
      {{{-0.4, 0}, {0.7, 6}, {2.3, 1.8}, {3.9, 6}, {5, 0}}}};
  constexpr double kUnit = 9;
  constexpr double kAdvance = 60;
  constexpr double kThickness = 12;
  // The grid's top left corner for the first letter. Strokes reach 6 pixels beyond the grid, so
  // rows run from 540 - 6 = 534 to 540 + 54 + 6 = 600, the range of the blend below.
  Point corner{38, 540};
  std::vector<Shape> strokes;
  for (const Letter& letter : letters) {
    for (std::vector<Point> line : letter) {
      // The line is a copy, so its points can be moved from the grid to the canvas in place.
      for (Point& point : line) point = {corner.x + point.x * kUnit, corner.y + point.y * kUnit};
      strokes.push_back(polyline(line, kThickness));
    }
    corner.x += kAdvance;
  }
  return paintedLayer(
      "Title", {30, 532, 452, 602},
      filled(united(strokes), verticalBlend(534, 600, {rgb(0xFFC56E), rgb(0xE2506A)})));
}

Layer guide() {
  // Stored in the file but hidden, so mergedImage() leaves it out.
  return paintedLayer("Centre line", {239, 0, 241, kCanvas.bottom}, solid(rgb(0x00FFFF))).hidden();
}

// Other programs show the merged image, so it must be the layers as Kestrow draws them.
kestrow::LayerImage mergedImage(const Document& document) {
  // The document is stored and read back, so the layers go through the real reader. Its merged
  // picture is still the default white here, and only the layers are used.
  kestrow::PsdFile reader(kestrow::PsdStream::fromBytes(document.bytes()));
  kestrow::LayerImage merged = kestrow::LayerImage::blank(kCanvas);
  for (const kestrow::PsdLayer& layer : reader.preread().layers) {
    if (layer.isSetMarker() || !layer.visible) continue;
    kestrow::LayerImage image = reader.loadLayer(layer);
    layer.applyEffects(image);
    // Taken after the effects are applied, so that it uses the bounds they leave. The intersection
    // keeps both at() calls inside their images.
    const Rect shown = intersectionOf(image.bounds(), kCanvas);
    for (int32_t y = shown.top; y < shown.bottom; ++y) {
      for (int32_t x = shown.left; x < shown.right; ++x) {
        const Pixel above = image.at(x, y);
        // The result is opaque whatever was there before. The background comes first and covers
        // the canvas, so later layers blend over paper and not over the blank start.
        merged.at(x, y) = mixed(merged.at(x, y), above, above.alpha / 255.0);
      }
    }
  }
  return merged;
}

std::string poster() {
  Document document{kCanvas.right, kCanvas.bottom};
  // Bottom layer first, so the order here is the drawing order. The background gives up its
  // transparency channel, and the ridges sit between the end marker and their set.
  document.layers = {
      paintedLayer("Background", kCanvas, solid(kPaper)).withoutChannel(-1),
      sky(),
      stars(),
      sun().withBlock("lfx2", effectsBlock({{"OrGl", glow(rgb(0xFFE0A0), 90, 30)}})),
      setEnd(),
      ridge("Far ridge",
            {{0, 372},
             {70, 318},
             {112, 346},
             {140, 334},
             {214, 380},
             {290, 338},
             {318, 352},
             {388, 300},
             {480, 366}},
            rgb(0xB44A72), rgb(0xEE8A70)),
      ridge("Middle ridge",
            {{0, 384},
             {52, 402},
             {136, 368},
             {232, 424},
             {306, 392},
             {340, 404},
             {412, 372},
             {480, 410}},
            rgb(0x62306E), rgb(0xA8466F)),
      ridge("Near ridge",
            {{0, 452}, {78, 428}, {190, 470}, {262, 452}, {330, 468}, {420, 432}, {480, 446}}, kInk,
            rgb(0x3C2458)),
      layerSet("Mountains"),
      falcon().withBlock("lfx2", effectsBlock({{"DrSh", shadow(rgb(0x8E2C50), 45, 6, 8)}})),
      title().withBlock(
          "lfx2", effectsBlock({{"FrFX", outline(kInk, 3)}, {"DrSh", shadow(kInk, 40, 5, 5)}})),
      guide()};
  const kestrow::LayerImage merged = mergedImage(document);
  // Replaces the default white once the layers are in place. The function refers to the local
  // image, so bytes() must run before this function returns.
  document.merged = [&](int32_t x, int32_t y) { return merged.at(x, y); };
  return document.bytes();
}

}  // namespace

int main(int argc, char** argv) {
  // The poster is built only when there is exactly one argument. A wrong count and a failed write
  // both end in the usage line.
  if (argc == 2 && os::writeFile(argv[1], poster())) return EXIT_SUCCESS;
  std::cerr << "usage: make_poster FILE.psd, in a folder that can be written\n";
  return EXIT_FAILURE;
}
