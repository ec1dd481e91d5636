/*
 * Turns the forms of a reference into a position among the open documents or a document's layers.
 * A form is first worked out to a signed position that may lie outside the items, and one shared
 * range check then turns that into an index or nothing. The current document is kept as an index,
 * so opening, closing and selecting have to keep it in step with the list.
 */
#include "easel/host/application.h"

#include <algorithm>

namespace easel {
namespace {

bool isNamed(const Layer& layer, const std::string& name) { return layer.name == name; }
bool isNamed(const Document& document, const std::string& name) { return document.title() == name; }

// Where the form points, counted from 0, whether or not there is an item there.
template <typename Item>
int64_t positionOf(const Form& form, const std::vector<Item>& items, int64_t current) {
  const auto firstThat = [&](auto matches) {
    // Without a match this is the number of items, which the range check in choose refuses.
    return std::find_if(items.begin(), items.end(), matches) - items.begin();
  };
  switch (form.kind) {
    case Form::Kind::kName: return firstThat([&](auto& item) { return isNamed(item, form.name); });
    case Form::Kind::kIdentifier:
      return firstThat([&](auto& item) { return item.id == form.number; });
    // Indices in forms count from 1, so 1 gives position 0, and 0 gives -1, which is refused. The
    // wider type keeps the subtraction from overflowing.
    case Form::Kind::kIndex: return int64_t{form.number} - 1;
    case Form::Kind::kOffset: return current + form.number;
    case Form::Kind::kProperty: return form.code == "Bckg"_id ? 0 : -1;
    case Form::Kind::kClass: return -1;
    case Form::Kind::kEnumerated: break;
  }
  switch (form.code) {
    case "Trgt"_id: return current;
    case "Frst"_id: return 0;
    case "Lst "_id: return std::ssize(items) - 1;
    case "Nxt "_id: return current + 1;
    case "Prvs"_id: return current - 1;
    default: return -1;
  }
}

template <typename Item>
std::optional<size_t> choose(std::span<const Form> forms, const std::vector<Item>& items,
                             size_t current) {
  // Only the first form counts here. Forms after it are the caller's business.
  const int64_t position = forms.empty() ? current : positionOf(forms.front(), items, current);
  if (position < 0 || position >= std::ssize(items)) return std::nullopt;
  return static_cast<size_t>(position);
}

}  // namespace

Document& Application::open(Document document) {
  document.id = ++lastId_;
  // Taken before the document is added, when the size is the index that it will get. The reference
  // returned is good only until the list next changes.
  current_ = documents_.size();
  return documents_.emplace_back(std::move(document));
}

void Application::closeCurrent() {
  if (documents_.empty()) return;
  documents_.erase(documents_.begin() + current_);
  // The document before the closed one becomes current. If the first was closed, the index stays 0
  // and means the one that followed it.
  if (current_ > 0) --current_;
}

// The difference of pointers is an index only if the document is an element of documents() and not
// a copy.
void Application::select(const Document& document) { current_ = &document - documents_.data(); }

Document* Application::current() { return findDocument({}); }

Document* Application::findDocument(std::span<const Form> forms) {
  const std::optional<size_t> index = choose(forms, documents_, current_);
  return index ? &documents_[*index] : nullptr;
}

std::optional<LayerPlace> Application::findLayer(std::span<const Form> forms) {
  // The first form is for the layer and those after it are for its document. With one form the
  // rest is empty, which means the current document.
  Document* document = findDocument(forms.empty() ? forms : forms.subspan(1));
  if (!document) return std::nullopt;
  const Artwork& artwork = document->artwork;
  const std::optional<size_t> index = choose(forms, artwork.layers, artwork.selected);
  if (!index) return std::nullopt;
  return LayerPlace{*document, *index};
}

}  // namespace easel
