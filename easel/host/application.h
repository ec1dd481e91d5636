// The open documents, and the way from a reference to one of them or to one of its layers.
#pragma once

#include <span>
#include <vector>

#include "easel/host/action_values.h"
#include "easel/host/document.h"

namespace easel {

struct Version {
  int32_t major;
  int32_t minor;
  int32_t fix;
};

// A layer that exists. It is good until layers or documents come or go.
struct LayerPlace {
  Document& document;
  size_t index;

  Layer& layer() const { return document.artwork.layers[index]; }
};

class Application {
 public:
  Version version = {9, 0, 2};
  bool savingFails = false;

  // The document becomes the current one.
  Document& open(Document document);
  void closeCurrent();
  void select(const Document& document);

  const std::vector<Document>& documents() const { return documents_; }

  // Null when no document is open.
  Document* current();

  // Without forms these find the current document and its selected layer.
  Document* findDocument(std::span<const Form> forms);
  std::optional<LayerPlace> findLayer(std::span<const Form> forms);

 private:
  std::vector<Document> documents_;
  size_t current_ = 0;
  int32_t lastId_ = 0;
};

}  // namespace easel
