#include "psbridge/workers/patterns.h"

#include "psbridge/workers/event.h"

namespace {

constexpr Form kPatterns = Form::property("Ptrn"_id);

PsStatus readPatternFile(const char* path, bool append) {
  Event set("setd"_id);
  set.reference("null"_id, kPatterns, kApplication).alias("T   "_id, path);
  if (append) set.boolean("Appe"_id, true);
  return set.play();
}

}  // namespace

PsStatus psSavePatternsToFile(const char* path) {
  return Event("setd"_id)
      .alias("null"_id, path)
      .reference("T   "_id, kPatterns, kApplication)
      .play();
}

PsStatus psReplacePatternsWithFile(const char* path) {
  return readPatternFile(path, /*append=*/false);
}

PsStatus psLoadPatternFile(const char* path) { return readPatternFile(path, /*append=*/true); }

PsStatus psDeletePattern(int32_t index) {
  return Event("Dlt "_id).reference("null"_id, Form::indexed("Ptrn"_id, index)).play();
}

PsStatus psNewPatternFillLayer(const char* name, int32_t opacity, int32_t scale,
                               const char* patternName, const char* patternId) {
  const auto describePattern = [&](Descriptor& pattern) {
    pattern.text("Nm  "_id, patternName).text("Idnt"_id, patternId);
  };
  const auto describeFill = [&](Descriptor& fill) {
    fill.percent("Scl "_id, scale).object("Ptrn"_id, "Ptrn"_id, describePattern);
  };
  const auto describeLayer = [&](Descriptor& layer) {
    layer.text("Nm  "_id, name)
        .percent("Opct"_id, opacity)
        .object("Type"_id, "patternLayer", describeFill);
  };
  return Event("Mk  "_id)
      .reference("null"_id, Form::any("contentLayer"))
      .object("Usng"_id, "contentLayer", describeLayer)
      .play();
}

OwnedDescriptor psDefinePatternFromSelection(const char* name) {
  OwnedDescriptor pattern;
  Event("Mk  "_id)
      .reference("null"_id, Form::any("Ptrn"_id))
      .reference("Usng"_id, Form::property("fsel"_id), kCurrentDocument)
      .text("Nm  "_id, name)
      .play(pattern);
  return pattern;
}
