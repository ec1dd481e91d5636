#include "psbridge/workers/annotations.h"

#include "psbridge/workers/event.h"

namespace {

constexpr Id kAnnotation = "annotation";

auto distances(int32_t horizontal, int32_t vertical) {
  return
      [=](Descriptor& pair) { pair.distance("Hrzn"_id, horizontal).distance("Vrtc"_id, vertical); };
}

}  // namespace

PsStatus psNewAnnotation(int32_t x, int32_t y, int32_t width, int32_t height) {
  const auto describe = [&](Descriptor& note) {
    note.object("Lctn"_id, "Pnt "_id, distances(x, y))
        .object("Sz  "_id, "Ofst"_id, distances(width, height))
        .enumerated("annotType", "annotType", "annotText");
  };
  return Event("Mk  "_id)
      .reference("null"_id, Form::any(kAnnotation))
      .object("Usng"_id, kAnnotation, describe)
      .play();
}

PsStatus psSetAnnotationText(int32_t index, const char* text) {
  return Event("setd"_id)
      .reference("null"_id, Form::indexed(kAnnotation, index))
      .object("T   "_id, kAnnotation, [&](Descriptor& to) { to.data("TxtD"_id, text); })
      .play();
}

PsStatus psHideAnnotations() {
  return Event("Hd  "_id).reference("null"_id, Form::indexed(kAnnotation, 0)).play();
}
