// As much of a document as easel keeps: no pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace easel {

constexpr int32_t kOpaque = 255;

struct Layer {
  std::string name;
  int32_t id = 0;
  bool visible = true;
  int32_t opacity = kOpaque;
};

// What saving keeps and reverting brings back.
struct Artwork {
  double width = 0;
  double height = 0;
  std::vector<Layer> layers = {};  // From the bottom up and never empty. A plug-in counts from 1.
  size_t selected = 0;
  int32_t highestId = 0;  // The identifier of a deleted layer is not used again.

  // Puts the layer above the selected one, under an identifier of its own, and selects it.
  void add(Layer layer);
};

struct Document {
  std::string path = {};  // Empty until the document has been saved.
  Artwork artwork;
  Artwork saved = artwork;
  bool unsaved = false;
  int32_t id = 0;
  std::string untitledName = "Untitled";

  // The name of the file, once there is one.
  std::string title() const;
};

Document defaultDocument();

// Nothing if the file is no layered document that can be read.
std::optional<Document> readDocument(const std::string& path);

}  // namespace easel
