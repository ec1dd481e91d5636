#include "psbridge/workers/layer_structure.h"

#include "psbridge/workers/event.h"

PsStatus psDuplicateSelectedLayerToNewDoc(const char* documentName, const char* layerName) {
  return Event("Mk  "_id)
      .reference("null"_id, Form::any("Dcmn"_id))
      .text("Nm  "_id, documentName)
      .reference("Usng"_id, kSelectedLayer)
      .text("LyrN"_id, layerName)
      .play();
}

PsStatus psDuplicateSelectedLayer(const char* name) {
  return Event("Dplc"_id).reference("null"_id, kSelectedLayer).text("Nm  "_id, name).play();
}

PsStatus psDeleteSelectedLayer() {
  return Event("Dlt "_id).reference("null"_id, kSelectedLayer).play();
}

PsStatus psNewEmptyLayer(const char* name) {
  return Event("Mk  "_id)
      .reference("null"_id, Form::any("Lyr "_id))
      .boolean("below", false)
      .object("Usng"_id, "Lyr "_id, [&](Descriptor& layer) { layer.text("Nm  "_id, name); })
      .play();
}

PsStatus psSetLayerIndex(const LayerRef& layer, int32_t index) {
  return Event("move"_id)
      .reference("null"_id, layer)
      .reference("T   "_id, Form::indexed("Lyr "_id, index))
      .play();
}

PsStatus psMergeDown() { return Event("MrgL"_id).play(); }

PsStatus psMergeClippingGroup() { return Event::playBare("Mrg2"_id); }

PsStatus psRasterizeLayer(const LayerRef& layer) {
  return Event("rasterizeLayer").reference("null"_id, layer).play();
}

PsStatus psMoveSelectedLayer(int32_t dx, int32_t dy) {
  return Event("move"_id)
      .reference("null"_id, kSelectedLayer)
      .object("T   "_id, "Ofst"_id,
              [&](Descriptor& by) { by.pixels("Hrzn"_id, dx).pixels("Vrtc"_id, dy); })
      .play();
}
