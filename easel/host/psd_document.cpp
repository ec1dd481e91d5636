#include <algorithm>

#include "easel/host/document.h"
#include "flaexport/errors.h"
#include "flaexport/psd/psd_file.h"

namespace easel {
namespace {

// As in Photoshop, both ends of a layer set count as layers, and the top layer is selected.
Artwork artworkOf(const kestrow::PsdDocument& file) {
  Artwork artwork = {static_cast<double>(file.width), static_cast<double>(file.height)};
  for (const kestrow::PsdLayer& layer : file.layers) {
    artwork.layers.push_back({layer.name, layer.id, layer.visible, layer.opacity});
    artwork.highestId = std::max(artwork.highestId, layer.id);
  }
  artwork.selected = artwork.layers.size() - 1;
  return artwork;
}

}  // namespace

std::optional<Document> readDocument(const std::string& path) {
  try {
    const kestrow::PsdDocument file = kestrow::PsdFile(path).preread();
    if (file.layers.empty()) return std::nullopt;
    return Document{.path = path, .artwork = artworkOf(file)};
  } catch (const kestrow::Error&) {
    return std::nullopt;
  }
}

}  // namespace easel
