#include "psbridge/workers/layer_properties.h"

#include "psbridge/workers/event.h"

PsStatus psSelectLayerByName(const char* name) {
  return Event("slct"_id).reference("null"_id, LayerRef(name)).play();
}

PsStatus psSetLayerVisibility(const LayerRef& layer, bool show) {
  return Event(show ? "Shw "_id : "Hd  "_id)
      .list("null"_id, [&](List& layers) { layers.reference(layer); })
      .play();
}

PsStatus psSetLayerOpacity(const LayerRef& layer, int32_t percent) {
  return Event("setd"_id)
      .reference("null"_id, layer)
      .object("T   "_id, "Lyr "_id, [&](Descriptor& to) { to.percent("Opct"_id, percent); })
      .play();
}

PsStatus psUnprotectLayer(const LayerRef& layer) {
  const auto unlocked = [](Descriptor& locking) { locking.boolean("protectNone", true); };
  return Event("setd"_id)
      .reference("null"_id, layer)
      .object("T   "_id, "Lyr "_id,
              [&](Descriptor& to) { to.object("layerLocking", "layerLocking", unlocked); })
      .play();
}

PsStatus psRenameSelectedLayer(const char* name) {
  return Event("setd"_id)
      .reference("null"_id, kSelectedLayer)
      .object("T   "_id, "Lyr "_id, [&](Descriptor& to) { to.text("Nm  "_id, name); })
      .play();
}

PsStatus psUnlinkLayer(const LayerRef& layer) {
  return Event("Unlk"_id)
      .reference("null"_id, kSelectedLayer)
      .list("T   "_id, [&](List& layers) { layers.reference(layer); })
      .play();
}
