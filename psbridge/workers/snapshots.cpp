/*
 * Makes, selects and deletes history snapshots and applies layer comps, each through a single
 * event. Snapshots are found by name, except that deletion goes by the current history state.
 */
#include "psbridge/workers/snapshots.h"

#include "psbridge/workers/event.h"

namespace {

constexpr Form kCurrentHistoryState = Form::property("HstS"_id, "CrnH"_id);
constexpr Form kHistoryBrushSource = Form::property("HstS"_id, "HstB"_id);

Form snapshot(const char* name) { return Form::named("SnpS"_id, name); }

}  // namespace

PsStatus psTakeSnapshot(const char* name) {
  return Event("Mk  "_id)
      .reference("null"_id, Form::any("SnpS"_id))
      .reference("From"_id, kCurrentHistoryState)
      .text("Nm  "_id, name)
      .enumerated("Usng"_id, "HstS"_id, "FllD"_id)
      .play();
}

PsStatus psRestoreSnapshot(const char* name) {
  return Event("slct"_id).reference("null"_id, snapshot(name)).play();
}

// Takes no name, so what is deleted depends on the state selected before, for instance by
// psRestoreSnapshot.
PsStatus psDeleteCurrentSnapshot() {
  return Event("Dlt "_id).reference("null"_id, kCurrentHistoryState).play();
}

PsStatus psApplyLayerComp(const LayerCompRef& comp) {
  return Event("applyComp").reference("null"_id, comp).play();
}

// Sets a property to refer to the snapshot, where psRestoreSnapshot selects the snapshot itself.
PsStatus psSelectSnapshot(const char* name) {
  return Event("setd"_id)
      .reference("null"_id, kHistoryBrushSource)
      .reference("T   "_id, snapshot(name))
      .play();
}
