#include "easel/host/document.h"

#include <utility>

namespace easel {

void Artwork::add(Layer layer) {
  layer.id = highestId = static_cast<int32_t>(highestId + 1u);
  if (!layers.empty()) ++selected;
  layers.insert(layers.begin() + selected, std::move(layer));
}

std::string Document::title() const {
  return path.empty() ? untitledName : path.substr(path.find_last_of("/\\") + 1);
}

Document defaultDocument() {
  Artwork artwork = {.width = 640, .height = 480};
  for (const char* name : {"Background", "Banner", "Title"}) artwork.add({name});
  return {.path = "Untitled.psd", .artwork = artwork};
}

}  // namespace easel
