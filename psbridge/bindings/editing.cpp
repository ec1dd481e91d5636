// The few editing primitives that add something of their own to a worker.

#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/held_objects.h"
#include "psbridge/bindings/signature.h"
#include "psbridge/workers/annotations.h"
#include "psbridge/workers/documents.h"
#include "psbridge/workers/layer_properties.h"
#include "psbridge/workers/patterns.h"
#include "psbridge/workers/text_layer.h"

namespace binding {
namespace {

using namespace arg;

// x, y, width, height
constexpr std::tuple<int32_t, int32_t, int32_t, int32_t> kDefaultAnnotationBox = {50, 40, 150, 60};

}  // namespace

// (new-text-layer name text)
lhRef newTextLayer() {
  const auto [name, text] = takeArguments<Text, Text>();
  const PsStatus status = psNewTextLayer(text.c_str());
  return toLisp(status != kPsOk ? status : psRenameSelectedLayer(name.c_str()));
}

// (new-annotation [x y width height]), where a negative width also asks for the default box.
lhRef newAnnotation() {
  auto box = kDefaultAnnotationBox;
  if (Args().more()) box = takeArguments<Integer, Integer, Integer, Integer>();
  const auto [x, y, width, height] = box;
  return toLisp(std::apply(psNewAnnotation, width < 0 ? kDefaultAnnotationBox : box));
}

// (ps-define-pattern-from-selection name): a descriptor of the new pattern, or NIL.
lhRef definePatternFromSelection() {
  const auto [name] = takeArguments<Text>();
  OwnedDescriptor pattern = psDefinePatternFromSelection(name.c_str());
  return pattern ? toLisp(psHold(std::move(pattern))) : kNil;
}

lhRef assignSrgbProfile() {
  takeArguments();
  return toLisp(psAssignProfile("sRGB IEC61966-2.1"));
}

}  // namespace binding
