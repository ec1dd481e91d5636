#include "psbridge/workers/image.h"

#include "psbridge/workers/event.h"

namespace {

template <typename Self>
Self& blendNormally(Fields<Self>& fields, int32_t opacity) {
  return fields.percent("Opct"_id, opacity).enumerated("Md  "_id, "BlnM"_id, "Nrml"_id);
}

PsStatus fillWith(host::TypeId contents, int32_t opacity) {
  Event fill("Fl  "_id);
  fill.enumerated("Usng"_id, "FlCn"_id, contents);
  return blendNormally(fill, opacity).play();
}

}  // namespace

PsStatus psDeleteSelectedPixels() { return Event::playBare("Dlt "_id); }

PsStatus psCrop() { return Event("Crop"_id).play(); }

PsStatus psNewLayerFromBackground() {
  return Event("setd"_id)
      .reference("null"_id, Form::property("Lyr "_id, "Bckg"_id))
      .object("T   "_id, "Lyr "_id, [](Descriptor& to) { blendNormally(to, kFullyOpaque); })
      .play();
}

PsStatus psConvertToRgb() { return Event("CnvM"_id).classId("T   "_id, "RGBM"_id).play(); }

PsStatus psSizeImage(int32_t width, int32_t height) {
  Event resize("ImgS"_id);
  if (width >= 0) resize.pixels("Wdth"_id, width);
  if (height >= 0) resize.pixels("Hght"_id, height);
  if (width == kNotGiven || height == kNotGiven) resize.boolean("CnsP"_id, true);
  return resize.enumerated("Intr"_id, "Intp"_id, "Bcbc"_id).play();
}

PsStatus psCanvasSize(int32_t width, int32_t height, int32_t anchor) {
  const host::TypeId place = anchor == kNotGiven ? "Cntr"_id : anchor;
  Event resize("CnvS"_id);
  if (height != kNotGiven) resize.pixels("Hght"_id, height);
  if (width != kNotGiven) resize.pixels("Wdth"_id, width);
  return resize.enumerated("Vrtc"_id, "VrtL"_id, place)
      .enumerated("Hrzn"_id, "HrzL"_id, place)
      .play();
}

PsStatus psFillWhite() { return fillWith("Wht "_id, kFullyOpaque); }

PsStatus psFillForegroundColor(int32_t opacity) { return fillWith("FrgC"_id, opacity); }

PsStatus psSetForegroundColor(int32_t red, int32_t green, int32_t blue) {
  return Event("setd"_id)
      .reference("null"_id, Form::property("Clr "_id, "FrgC"_id))
      .rgbColor("T   "_id, red, green, blue)
      .play();
}

PsStatus psSetLevels(int32_t black, float gamma, int32_t white) {
  const auto describe = [&](Descriptor& levels) {
    levels.reference("Chnl"_id, Form::target("Chnl"_id))
        .list("Inpt"_id, [&](List& range) { range.integer(black).integer(white); })
        .real("Gmm "_id, gamma);
  };
  return Event("Lvls"_id)
      .list("Adjs"_id, [&](List& adjustments) { adjustments.object("LvlA"_id, describe); })
      .play();
}
