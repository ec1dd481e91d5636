#include "easel/host/companion_filter.h"

#include <algorithm>

namespace easel {
namespace {

constexpr int32_t kFull = 255;
constexpr int32_t kCornerRadius = 8;

int32_t integer(const Descriptor& request, TypeId key) {
  const auto* value = request.get<int32_t>(key);
  return value ? *value : 0;
}

Descriptor colour(int32_t red, int32_t green, int32_t blue) {
  return {{{"Rd  "_id, red}, {"Grn "_id, green}, {"Bl  "_id, blue}}};
}

Descriptor grey(int32_t level, TypeId extraKey, int32_t extra) {
  Descriptor answer = colour(level, level, level);
  answer.put(extraKey, extra);
  return answer;
}

// Ideal inks from 0 to 255, whatever the mode.
Descriptor inksToRgb(const Descriptor& request) {
  const auto leftBy = [&](TypeId ink) {
    return kFull - std::clamp(integer(request, ink), 0, kFull);
  };
  const auto light = [&](TypeId ink) { return leftBy(ink) * leftBy("Blck"_id) / kFull; };
  return colour(light("Cyn "_id), light("Mgnt"_id), light("Ylw "_id));
}

Descriptor bounds(const Artwork& artwork) {
  const auto pixels = [](double size) {
    return static_cast<int32_t>(std::min<double>(size, INT32_MAX));
  };
  return {{{"Left"_id, 0},
           {"Top "_id, 0},
           {"Rght"_id, pixels(artwork.width)},
           {"Btom"_id, pixels(artwork.height)}}};
}

}  // namespace

Answer CompanionFilter::answer(const Descriptor& request, const Document* document) {
  if (!installed || !document) return refusal(kNotAvailable);
  if (request.find("Usng"_id)) return {.result = bounds(document->artwork)};
  if (request.find("BckC"_id)) return {.result = grey(kFull, "A   "_id, kFull)};
  if (request.find("FrgC"_id)) return {.result = grey(0, "Rds "_id, kCornerRadius)};
  if (request.find("Cyn "_id)) return {.result = inksToRgb(request)};
  return {.result = serveResources(request)};
}

Descriptor CompanionFilter::serveResources(const Descriptor& request) {
  if (request.entries.empty()) return {};
  const TypeId operation = request.entries.front().key;
  std::vector<std::string>& texts = resources_[integer(request, operation)];
  const int32_t number = integer(request, "Nmbr"_id);
  const bool exists = number >= 1 && number <= std::ssize(texts);
  const auto* text = request.get<std::string>("Dt  "_id);

  if (operation == "Cnt "_id) return {{{"Cnt "_id, static_cast<int32_t>(texts.size())}}};
  if (operation == "In  "_id && exists) return {{{"Dt  "_id, Data{texts[number - 1]}}}};
  if (operation == "X   "_id && exists) texts.erase(texts.begin() + (number - 1));
  if (operation == "Otpt"_id && text) texts.push_back(*text);
  return {};
}

}  // namespace easel
