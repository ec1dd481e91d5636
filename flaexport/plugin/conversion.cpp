/*
 * Turns the layers of a read document into a Flash file, and notes on the way what could not be
 * carried over. convert takes the layers in their stored order, has pictureOf load each picture
 * and draw its effects, and then makes the picture either the stage's background or a layer of the
 * file. The names gathered meanwhile in the Conversion are put into one message by describeLosses.
 */
#include "flaexport/plugin/conversion.h"

#include "flaexport/errors.h"

namespace kestrow {
namespace {

// Nothing for a layer that has no picture to give, as a bare set marker has none. A fault of the
// whole document is passed on.
std::optional<LayerImage> pictureOf(const PsdLayer& layer, PsdFile& reader,
                                    Conversion& conversion) {
  try {
    LayerImage image = reader.loadLayer(layer);
    const bool drawn = layer.applyEffects(image);
    // A true result alone does not show that an effect was drawn. If the only effects are unread
    // ones, hasEffects is false and the name goes to withoutEffects.
    if (!drawn || layer.effects.hasUnreadEffects()) {
      // The renderer draws at least one effect of any list that it draws at all.
      const bool keepsSome = drawn && layer.effects.hasEffects();
      (keepsSome ? conversion.withoutSomeEffects : conversion.withoutEffects).push_back(layer.name);
    }
    return image;
  } catch (const Error& error) {
    // Rethrown, these two end the whole conversion. Any other Error costs just this layer, and an
    // empty one goes unreported.
    if (error.code() == ErrorCode::kBadFile || error.code() == ErrorCode::kNoMemory) throw;
    if (error.code() != ErrorCode::kEmptyLayer) conversion.leftOut.push_back(layer.name);
    return std::nullopt;
  }
}

std::optional<Pixel> asBackground(const LayerImage& image, const FlashFile& file) {
  // On a stage of 550 by 400, a picture of 549 by 400 stays a layer, whatever its colour.
  const bool isStageSized =
      image.bounds().width() == file.width() && image.bounds().height() == file.height();
  return isStageSized ? findSolidColor(image, /*solidOnly=*/true) : std::nullopt;
}

void appendList(std::string& text, const char* heading, const std::vector<std::string>& names) {
  if (names.empty()) return;
  // The blank line comes only between lists, so that the message does not begin with one.
  if (!text.empty()) text += "\n\n";
  text += heading;
  for (const std::string& name : names) text += "\n    " + name;
}

}  // namespace

std::string Conversion::describeLosses() const {
  std::string text;
  appendList(text, "These layers could not be exported:", leftOut);
  appendList(text, "These layers were exported without their effects:", withoutEffects);
  appendList(text, "These layers were exported without some of their effects:", withoutSomeEffects);
  return text;
}

Conversion convert(PsdFile& reader, const PsdDocument& document, const ExportOptions& options) {
  Conversion conversion{FlashFile(document.width, document.height)};
  FlashFile& file = conversion.file;
  for (const PsdLayer& layer : document.layers) {
    if (!(layer.visible || options.exportHidden)) continue;
    const std::optional<LayerImage> image = pictureOf(layer, reader, conversion);
    if (!image) continue;

    // The first layer is known by its address, so the loop must take the layers by reference: a
    // copy would never match. If that layer is skipped, no later one takes its place.
    const bool mayBeBackground = options.convertToVectors && &layer == &document.layers.front();
    if (const auto color = mayBeBackground ? asBackground(*image, file) : std::nullopt) {
      file.setBackground({color->red, color->green, color->blue});
    } else {
      file.addLayer(layer.name, layer.visible, *image);
    }
  }
  return conversion;
}

}  // namespace kestrow
