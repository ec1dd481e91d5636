#include "flaexport/psd/psd_document.h"

#include <algorithm>

namespace kestrow {

void PsdDocument::hideLayersOfHiddenSets() {
  // For each hidden set, the index of its end marker. Markers without a partner hide nothing.
  const size_t none = layers.size();
  std::vector<size_t> hidesDownTo(layers.size(), none);
  std::vector<size_t> openEnds;
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].kind == LayerKind::kSetEnd) {
      openEnds.push_back(i);
    } else if (layers[i].kind == LayerKind::kSet && !openEnds.empty()) {
      if (!layers[i].visible) hidesDownTo[i] = openEnds.back();
      openEnds.pop_back();
    }
  }

  size_t lowestEnd = none;
  for (size_t i = layers.size(); i-- > 0;) {
    if (i > lowestEnd) layers[i].visible = false;
    lowestEnd = std::min(lowestEnd, hidesDownTo[i]);
  }
}

}  // namespace kestrow
