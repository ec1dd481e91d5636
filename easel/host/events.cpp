#include "easel/host/events.h"

#include <algorithm>
#include <cmath>

#include "easel/host/string_ids.h"

namespace easel {
namespace {

using host::Error;
using host::kNoError;

std::string textOr(const Descriptor& fields, TypeId key, const std::string& otherwise) {
  const auto* text = fields.get<std::string>(key);
  return text ? *text : otherwise;
}

double amountOr(const Descriptor& fields, TypeId key, double otherwise) {
  const auto* amount = fields.get<UnitFloat>(key);
  return amount ? amount->value : otherwise;
}

// The reference under 'null', which some events wrap in a list. Empty if there is none.
std::span<const Form> subjectOf(const Descriptor& arguments) {
  const Value* value = arguments.find("null"_id);
  if (const auto* list = std::get_if<List>(value); list && !list->items.empty()) {
    value = &list->items.front();
  }
  const auto* reference = std::get_if<Reference>(value);
  return reference ? std::span<const Form>(reference->forms) : std::span<const Form>();
}

void setProperties(Layer& layer, const Object* values) {
  if (!values) return;
  layer.name = textOr(values->fields, "Nm  "_id, layer.name);
  if (const auto* percent = values->fields.get<UnitFloat>("Opct"_id)) {
    layer.opacity = std::lround(std::clamp(percent->value, 0.0, 100.0) * kOpaque / 100);
  }
}

Error removeLayer(Artwork& artwork, size_t index) {
  if (artwork.layers.size() == 1) return kNotAvailable;
  artwork.layers.erase(artwork.layers.begin() + index);
  if (artwork.selected >= index && artwork.selected > 0) --artwork.selected;
  return kNoError;
}

// A destination that is no reference is an offset of the pixels, of which easel has none.
Error moveLayer(Artwork& artwork, size_t from, const Reference* destination) {
  if (!destination || destination->forms.empty()) return kNoError;
  const int32_t index = destination->forms.front().number;
  if (index < 1 || index > std::ssize(artwork.layers)) return kNoSuchObject;
  const Layer layer = artwork.layers[from];
  artwork.layers.erase(artwork.layers.begin() + from);
  artwork.selected = index - 1;
  artwork.layers.insert(artwork.layers.begin() + artwork.selected, layer);
  return kNoError;
}

Error changeLayer(const LayerPlace& place, TypeId event, const Descriptor& arguments) {
  Artwork& artwork = place.document.artwork;
  Layer& layer = place.layer();
  switch (event) {
    case "Shw "_id: layer.visible = true; break;
    case "Hd  "_id: layer.visible = false; break;
    case "setd"_id: setProperties(layer, arguments.get<Object>("T   "_id)); break;
    case "Dplc"_id: {
      Layer copy = layer;
      copy.name = textOr(arguments, "Nm  "_id, layer.name + " copy");
      artwork.selected = place.index;
      artwork.add(copy);
      break;
    }
    case "Dlt "_id: return removeLayer(artwork, place.index);
    case "move"_id: return moveLayer(artwork, place.index, arguments.get<Reference>("T   "_id));
  }
  return kNoError;
}

Error resize(Artwork& artwork, const Descriptor& arguments) {
  const double proportion = artwork.width / artwork.height;
  const bool proportional = arguments.find("CnsP"_id) != nullptr;
  double width = amountOr(arguments, "Wdth"_id, artwork.width);
  double height = amountOr(arguments, "Hght"_id, artwork.height);
  if (proportional && arguments.find("Wdth"_id)) {
    height = std::round(width / proportion);
  } else if (proportional) {
    width = std::round(height * proportion);
  }
  if (!(width >= 1 && height >= 1)) return host::kBadParameter;
  artwork.width = width;
  artwork.height = height;
  return kNoError;
}

Error addLayer(Artwork& artwork, const Descriptor& arguments) {
  Layer layer = {"Layer " + std::to_string(artwork.layers.size() + 1)};
  setProperties(layer, arguments.get<Object>("Usng"_id));
  artwork.add(layer);
  return kNoError;
}

Error mergeDown(Artwork& artwork, const Descriptor&) {
  return artwork.selected == 0 ? kNotAvailable : removeLayer(artwork, artwork.selected);
}

Error paint(Artwork&, const Descriptor&) { return kNoError; }

class Player {
 public:
  Player(Application& application, const Descriptor& arguments)
      : application_(application), arguments_(arguments), subject_(subjectOf(arguments)) {}

  Error play(TypeId event) {
    if (event == "Mk  "_id) return make();
    if (subjectClass() == "Lyr "_id) return playOnLayer(event);
    switch (event) {
      case "slct"_id: return subjectClass() == "Dcmn"_id ? selectDocument() : kNoError;
      case "Opn "_id: return open();
      case "Cls "_id: return close();
      case "save"_id: return save();
      case "Rvrt"_id: return revert();
      case "ImgS"_id:
      case "CnvS"_id: return edit(resize);
      case "past"_id:
      case "PstI"_id: return edit(addLayer);
      case "MrgL"_id: return edit(mergeDown);
      case "Dlt "_id: return subject_.empty() ? edit(paint) : kNoError;
      case "Mrg2"_id:
      case "Crop"_id:
      case "CnvM"_id:
      case "Fl  "_id:
      case "Lvls"_id: return edit(paint);
      default: return kNoError;
    }
  }

  TypeId subjectClass() const { return subject_.empty() ? 0 : subject_.front().classId; }

 private:
  Error edit(Error (*change)(Artwork&, const Descriptor&)) {
    Document* document = application_.current();
    if (!document) return kNotAvailable;
    const Error error = change(document->artwork, arguments_);
    if (error == kNoError) document->unsaved = true;
    return error;
  }

  Error playOnLayer(TypeId event) {
    const std::optional<LayerPlace> place = application_.findLayer(subject_);
    if (!place) return kNoSuchObject;
    if (event == "slct"_id) {
      place->document.artwork.selected = place->index;
      return kNoError;
    }
    const Error error = changeLayer(*place, event, arguments_);
    if (error == kNoError) place->document.unsaved = true;
    return error;
  }

  Error make() {
    const auto* made = arguments_.get<Object>("Nw  "_id);
    if (made && made->classId == "Dcmn"_id) return makeEmptyDocument(made->fields);
    const TypeId kind = subjectClass();
    if (kind == "Dcmn"_id) return makeDocumentFromLayer();
    const bool isLayer = kind == "Lyr "_id || kind == "TxLr"_id || kind == stringId("contentLayer");
    return isLayer ? edit(addLayer) : kNoError;
  }

  Error makeEmptyDocument(const Descriptor& size) {
    Artwork artwork = {.width = 1, .height = 1};
    if (const Error error = resize(artwork, size)) return error;
    addLayer(artwork, {});
    application_.open({.artwork = artwork});
    return kNoError;
  }

  Error makeDocumentFromLayer() {
    const std::optional<LayerPlace> source = application_.findLayer({});
    if (!source) return kNoSuchObject;
    Artwork artwork = {source->document.artwork.width, source->document.artwork.height};
    artwork.add(source->layer());
    artwork.layers.front().name = textOr(arguments_, "LyrN"_id, source->layer().name);
    Document& document = application_.open({.artwork = artwork, .unsaved = true});
    document.untitledName = textOr(arguments_, "Nm  "_id, document.untitledName);
    return kNoError;
  }

  Error selectDocument() {
    const Document* document = application_.findDocument(subject_);
    if (!document) return kNoSuchObject;
    application_.select(*document);
    return kNoError;
  }

  Error open() {
    const auto* file = arguments_.get<Alias>("null"_id);
    std::optional<Document> document = file ? readDocument(file->path) : std::nullopt;
    if (!document) return kFileNotFound;
    application_.open(std::move(*document));
    return kNoError;
  }

  Error close() {
    if (!application_.current()) return kNotAvailable;
    application_.closeCurrent();
    return kNoError;
  }

  // No file is written. A copy, and a format that keeps no layers, leave the document as it is.
  Error save() {
    Document* document = application_.current();
    if (!document) return kNotAvailable;
    if (application_.savingFails) return kWriteFailed;
    if (arguments_.find("Cpy "_id) || arguments_.get<Object>("As  "_id)) return kNoError;
    if (const auto* file = arguments_.get<Alias>("In  "_id)) document->path = file->path;
    if (document->path.empty()) return kNotAvailable;
    document->saved = document->artwork;
    document->unsaved = false;
    return kNoError;
  }

  Error revert() {
    Document* document = application_.current();
    if (!document) return kNotAvailable;
    document->artwork = document->saved;
    document->unsaved = false;
    return kNoError;
  }

  Application& application_;
  const Descriptor& arguments_;
  std::span<const Form> subject_;
};

Descriptor newPattern(const Descriptor& arguments) {
  const std::string name = textOr(arguments, "Nm  "_id, "Pattern");
  return {{{"Nm  "_id, name}, {"Idnt"_id, "easel-" + name}}};
}

}  // namespace

Answer playEvent(Application& application, TypeId event, const Descriptor& arguments) {
  Player player(application, arguments);
  if (const Error error = player.play(event)) return refusal(error);
  const bool madePattern = event == "Mk  "_id && player.subjectClass() == "Ptrn"_id;
  return {.result = madePattern ? newPattern(arguments) : Descriptor{}};
}

}  // namespace easel
