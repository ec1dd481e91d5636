#include "easel/host/properties.h"

namespace easel {
namespace {

int32_t integer(size_t value) { return static_cast<int32_t>(value); }

Descriptor applicationProperties(const Application& application) {
  const Version& version = application.version;
  const Descriptor numbers = {
      {{"VrsM"_id, version.major}, {"VrsN"_id, version.minor}, {"VrsF"_id, version.fix}}};
  return {{{"HstV"_id, Object{"Vrsn"_id, numbers}},
           {"NmbD"_id, integer(application.documents().size())}}};
}

Descriptor documentProperties(const Application& application, const Document& document) {
  Descriptor properties = {{{"Ttl "_id, document.title()},
                            {"DocI"_id, document.id},
                            {"ItmI"_id, integer(&document - application.documents().data() + 1)},
                            {"Wdth"_id, UnitFloat{"#Pxl"_id, document.artwork.width}},
                            {"Hght"_id, UnitFloat{"#Pxl"_id, document.artwork.height}},
                            {"NmbL"_id, integer(document.artwork.layers.size())},
                            {"IsDr"_id, document.unsaved}}};
  if (!document.path.empty()) properties.put("FilR"_id, Alias{document.path});
  return properties;
}

Descriptor layerProperties(const LayerPlace& place) {
  const Layer& layer = place.layer();
  return {{{"Nm  "_id, layer.name},
           {"LyrI"_id, layer.id},
           {"ItmI"_id, integer(place.index + 1)},
           {"Vsbl"_id, layer.visible},
           {"Opct"_id, layer.opacity}}};
}

std::optional<Descriptor> propertiesOf(Application& application, std::span<const Form> forms) {
  switch (forms.empty() ? 0 : forms.front().classId) {
    case "capp"_id: return applicationProperties(application);
    case "Dcmn"_id:
      if (const Document* document = application.findDocument(forms)) {
        return documentProperties(application, *document);
      }
      break;
    case "Lyr "_id:
    case "BckL"_id:
      if (const auto place = application.findLayer(forms)) return layerProperties(*place);
      break;
  }
  return std::nullopt;
}

}  // namespace

Answer getProperties(Application& application, const Reference& reference) {
  const std::span<const Form> forms = reference.forms;
  const bool justOne = !forms.empty() && forms.front().classId == "Prpr"_id;
  std::optional<Descriptor> properties = propertiesOf(application, forms.subspan(justOne ? 1 : 0));
  if (!properties) return refusal(kNoSuchObject);
  if (justOne) {
    std::erase_if(properties->entries,
                  [&](const Entry& entry) { return entry.key != forms.front().code; });
  }
  return {.result = std::move(properties)};
}

}  // namespace easel
