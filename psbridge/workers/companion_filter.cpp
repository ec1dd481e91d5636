#include "psbridge/workers/companion_filter.h"

#include "psbridge/workers/event.h"

using host::TypeId;

namespace {

constexpr Id kFilterEvent = "110adae2-4486-4db6-9fb7-52ea556a9d56";

struct Reply {
  PsStatus status = kPsOk;
  OwnedDescriptor answer;

  bool has(TypeId key) const {
    host::Boolean present = false;
    return answer && ActionDescriptorSuite->HasKey(answer.get(), key, &present) == kPsOk && present;
  }

  // Reads the keys into consecutive integers.
  void read(std::initializer_list<TypeId> keys, int32_t* out) const {
    if (!answer) return;
    for (const TypeId key : keys) {
      int32_t value = 0;
      if (ActionDescriptorSuite->GetInteger(answer.get(), key, &value) == kPsOk) *out = value;
      ++out;
    }
  }

  // Reads nothing unless the first key is there.
  bool readIfPresent(std::initializer_list<TypeId> keys, int32_t* out) const {
    const bool present = has(*keys.begin());
    if (present) read(keys, out);
    return present;
  }
};

// The keys that `fill` puts tell the filter which operation is wanted.
template <typename Fill>
Reply ask(Fill fill, Id event = kFilterEvent) {
  Request lookup;
  const TypeId code = lookup.resolve(event);
  Reply reply = {lookup.status(), nullptr};
  if (reply.status != kPsOk) return reply;
  Event request(code);
  fill(request);
  reply.status = request.play(reply.answer);
  return reply;
}

void invert(Event& request) { request.text("Usng"_id, "Invert"); }

Reply askAboutResource(TypeId operation, int32_t kind, int32_t number) {
  return ask([&](Event& request) { request.integer(operation, kind).integer("Nmbr"_id, number); });
}

}  // namespace

PsStatus psCallInvertFilter(int32_t& left) {
  const Reply reply = ask(invert, "Fltr"_id);
  reply.read({"Left"_id}, &left);
  return reply.status;
}

PsStatus psFilterCall(FilterNumbers& edges) {
  const Reply reply = ask(invert);
  reply.read({"Left"_id, "Top "_id, "Rght"_id, "Btom"_id}, edges.data());
  return reply.status;
}

PsStatus psFilterConfirm() {
  const Reply reply = ask(invert);
  return reply.status == kPsOk && !reply.has("Left"_id) ? kPsFilterSilent : reply.status;
}

PsStatus psFilterGetBackgroundColor(bool& found, FilterNumbers& color) {
  const Reply reply = ask([](Event& request) { request.text("BckC"_id, "BkgC"); });
  found = reply.readIfPresent({"Rd  "_id, "Grn "_id, "Bl  "_id, "A   "_id}, color.data());
  return reply.status;
}

PsStatus psFilterGetRoundRectInfo(FilterNumbers& info) {
  const Reply reply = ask([](Event& request) { request.text("FrgC"_id, "FgdC"); });
  reply.readIfPresent({"Rd  "_id, "Grn "_id, "Bl  "_id, "Rds "_id}, info.data());
  return reply.status;
}

PsStatus psFilterCountResources(int32_t kind, int32_t& count) {
  const Reply reply = ask([&](Event& request) { request.integer("Cnt "_id, kind); });
  reply.readIfPresent({"Cnt "_id}, &count);
  return reply.status;
}

PsStatus psFilterGetResource(int32_t kind, int32_t number, std::optional<std::string>& data) {
  const Reply reply = askAboutResource("In  "_id, kind, number);
  if (!reply.has("Dt  "_id)) return reply.status;
  const host::ActionDescriptor answer = reply.answer.get();
  int32_t length = 0;
  if (const PsStatus status = ActionDescriptorSuite->GetDataLength(answer, "Dt  "_id, &length))
    return status;
  if (length <= 0) return kPsOk;
  std::string bytes(length, '\0');
  const PsStatus status = ActionDescriptorSuite->GetData(answer, "Dt  "_id, bytes.data());
  if (status == kPsOk) data = std::move(bytes);
  return status;
}

PsStatus psFilterDeleteResource(int32_t kind, int32_t number) {
  return askAboutResource("X   "_id, kind, number).status;
}

PsStatus psFilterAddResource(int32_t kind, const char* text) {
  return ask([&](Event& request) { request.integer("Otpt"_id, kind).text("Dt  "_id, text); })
      .status;
}

PsStatus psFilterConvertColorToRgb(int16_t mode, FilterNumbers& color) {
  const Reply reply = ask([&](Event& request) {
    request.integer("Cyn "_id, color[0])
        .integer("Ylw "_id, color[1])
        .integer("Mgnt"_id, color[2])
        .integer("Blck"_id, color[3])
        .integer("Md  "_id, mode);
  });
  reply.readIfPresent({"Rd  "_id, "Grn "_id, "Bl  "_id}, color.data());
  return reply.status;
}
