/*
 * Changes the selection and the channels of the current document, with one event for each call.
 * The selection is itself addressed as a channel property, kSelection: setting it replaces the
 * selected area, while the combining events name it as their second operand. Each function returns
 * the status of its play and does not look at the answer.
 */
#include "psbridge/workers/selection.h"

#include "psbridge/workers/event.h"

namespace {

constexpr Form kSelection = Form::property("Chnl"_id, "fsel"_id);
constexpr int32_t kMaskOpacity = 50;

Form namedChannel(const char* name) { return Form::named("Chnl"_id, name); }

// kLayerTransparency is 0, not a real code, so it is exchanged for 'Trsp' here. Other values, such
// as kLayerMask, go to the host as they are.
Form standardChannel(host::TypeId channel) {
  return Form::enumerated("Chnl"_id, "Chnl"_id,
                          channel == kLayerTransparency ? "Trsp"_id : channel);
}

PsStatus setSelectionTo(const Form& channel) {
  return Event("setd"_id).reference("null"_id, kSelection).reference("T   "_id, channel).play();
}

// For values that are not channels: the whole picture or nothing is sent as an ordinal, not as a
// reference.
PsStatus setSelectionTo(host::TypeId ordinal) {
  return Event("setd"_id)
      .reference("null"_id, kSelection)
      .enumerated("T   "_id, "Ordn"_id, ordinal)
      .play();
}

// The channel is the target and the selection the operand, the reverse of setSelectionTo. Only the
// event tells adding, subtracting and intersecting apart.
PsStatus combine(Id event, host::TypeId channel) {
  return Event(event)
      .reference("null"_id, standardChannel(channel))
      .reference("T   "_id, kSelection)
      .play();
}

}  // namespace

PsStatus psSetSelectionFromChannel(host::TypeId channel) {
  return setSelectionTo(standardChannel(channel));
}

PsStatus psAddChannelToSelection(host::TypeId channel) { return combine("Add "_id, channel); }

PsStatus psSubtractChannelFromSelection(host::TypeId channel) {
  return combine("Sbtr"_id, channel);
}

PsStatus psIntersectChannelWithSelection(host::TypeId channel) {
  return combine("Intr"_id, channel);
}

PsStatus psMarqueeSelection(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // The keys go in as top, left, bottom, right, unlike the parameters, so match them by name when
  // editing. Edges are passed on in pixels without a check of their order.
  const auto edges = [&](Descriptor& rectangle) {
    rectangle.pixels("Top "_id, top)
        .pixels("Left"_id, left)
        .pixels("Btom"_id, bottom)
        .pixels("Rght"_id, right);
  };
  return Event("setd"_id)
      .reference("null"_id, kSelection)
      .object("T   "_id, "Rctn"_id, edges)
      .play();
}

PsStatus psInverseSelection() { return Event::playBare("Invs"_id); }

PsStatus psSelectAll() { return setSelectionTo("Al  "_id); }

PsStatus psSelectNone() { return setSelectionTo("None"_id); }

PsStatus psSelectionFromAlphaChannel(const char* name) {
  return setSelectionTo(namedChannel(name));
}

PsStatus psCreateAlphaChannel(const char* name) {
  const auto maskedAreasInRed = [&](Descriptor& channel) {
    channel.text("Nm  "_id, name)
        .enumerated("ClrI"_id, "MskI"_id, "MskA"_id)
        .rgbColor("Clr "_id, 255, 0, 0)
        .integer("Opct"_id, kMaskOpacity);
  };
  // No target reference here: the new channel is described wholly by the object under 'Nw  '.
  return Event("Mk  "_id).object("Nw  "_id, "Chnl"_id, maskedAreasInRed).play();
}

PsStatus psSelectRgbChannels() {
  return Event("slct"_id).reference("null"_id, standardChannel("RGB "_id)).play();
}

PsStatus psDeleteChannel(const char* name) {
  return Event("Dlt "_id).reference("null"_id, namedChannel(name)).play();
}
