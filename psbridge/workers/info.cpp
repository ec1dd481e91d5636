#include "psbridge/workers/info.h"

#include "psbridge/workers/descriptors.h"

using host::ActionDescriptor;
using host::TypeId;

namespace {

// Calls a getter whose last argument receives a `Raw`, and keeps that as a `Kept`.
template <typename Raw, typename Kept = Raw, typename Getter, typename... Arguments>
PsStatus read(InfoValue& out, Getter getter, Arguments... arguments) {
  Raw raw = {};
  const PsStatus status = getter(arguments..., &raw);
  Kept kept{raw};
  if (status == kPsOk) out = std::move(kept);
  return status;
}

template <typename Pointer, typename... Arguments>
PsStatus readOwned(InfoValue& out, Arguments... arguments) {
  return read<Pointer, Owned<Pointer>>(out, arguments...);
}

PsStatus readText(ActionDescriptor from, TypeId key, InfoValue& out, uint32_t& sizeThenLength) {
  const uint32_t size = sizeThenLength;
  if (const PsStatus status = psDescGetStringLength(from, key, sizeThenLength)) return status;
  if (sizeThenLength >= size) return kPsDoesNotFit;
  std::string text;
  const PsStatus status = psDescGetString(from, key, sizeThenLength, text);
  if (status == kPsOk) out = std::move(text);
  return status;
}

bool needsAux(TypeId type) {
  using namespace host;
  return type == kTypeEnumerated || type == kTypeText || type == kTypeUnitFloat ||
         type == kTypeObject || type == kTypeGlobalObject;
}

PsStatus readAs(TypeId type, ActionDescriptor from, TypeId key, InfoValue& out, uint32_t* aux) {
  using namespace host;
  const DescriptorSuite& suite = *ActionDescriptorSuite;
  if (!aux && needsAux(type)) return kPsDoesNotFit;
  switch (type) {
    case kTypeInteger: return read<int32_t>(out, suite.GetInteger, from, key);
    case kTypeFloat: return read<double>(out, suite.GetFloat, from, key);
    case kTypeUnitFloat: return read<double>(out, suite.GetUnitFloat, from, key, aux);
    case kTypeText: return readText(from, key, out, *aux);
    case kTypeBoolean: return read<Boolean, InfoCode>(out, suite.GetBoolean, from, key);
    case kTypeEnumerated: return read<TypeId, InfoCode>(out, suite.GetEnumerated, from, key, aux);
    case kTypeClass:
    case kTypeGlobalClass: return read<TypeId, InfoCode>(out, suite.GetClass, from, key);
    case kTypeList: return readOwned<ActionList>(out, suite.GetList, from, key);
    case kTypeObject: return readOwned<ActionDescriptor>(out, suite.GetObject, from, key, aux);
    case kTypeGlobalObject:
      return readOwned<ActionDescriptor>(out, suite.GetGlobalObject, from, key, aux);
    case kTypeReference: return readOwned<ActionReference>(out, suite.GetReference, from, key);
    case kTypeAlias:
    case kTypePath: return readOwned<Handle>(out, suite.GetAlias, from, key);
    default: return kPsUnreadableType;
  }
}

PsStatus ask(std::initializer_list<Form> forms, TypeId key, InfoValue& out, uint32_t* aux) {
  Request request;
  OwnedDescriptor answer = request.get(request.makeReference(forms));
  if (request.status() != kPsOk || !answer) return request.status();
  if (key != 0) return psReadDescriptorKey(answer.get(), key, out, aux);
  out = std::move(answer);
  return kPsOk;
}

template <typename... Forms>
PsStatus getInfo(TypeId key, InfoValue& out, uint32_t* aux, const Forms&... object) {
  return key == 0 ? ask({object...}, key, out, aux)
                  : ask({Form::property(key), object...}, key, out, aux);
}

template <typename Held, typename Out>
bool assignIfHeld(const InfoValue& value, Out& out) {
  const Held* held = std::get_if<Held>(&value);
  if (held) out = *held;
  return held != nullptr;
}

PsStatus mismatchUnlessMissing(const InfoValue& value) {
  return std::holds_alternative<std::monostate>(value) ? kPsOk : kPsDoesNotFit;
}

}  // namespace

PsStatus psReadDescriptorKey(ActionDescriptor descriptor, TypeId key, InfoValue& out,
                             uint32_t* aux) {
  host::Boolean present = false;
  if (const PsStatus status = ActionDescriptorSuite->HasKey(descriptor, key, &present))
    return status;
  if (!present) return kPsOk;
  TypeId type = 0;
  if (const PsStatus status = psDescGetType(descriptor, key, type)) return status;
  return readAs(type, descriptor, key, out, aux);
}

PsStatus psGetInfo(TypeId classId, TypeId key, InfoValue& out, uint32_t* aux) {
  return getInfo(key, out, aux, Form::target(classId));
}

PsStatus psGetInfoByIndex(int32_t index, TypeId classId, TypeId key, InfoValue& out,
                          uint32_t* aux) {
  return getInfo(key, out, aux, Form::indexed(classId, index));
}

PsStatus psGetInfoByIndexIndex(int32_t index, int32_t outerIndex, TypeId classId,
                               TypeId outerClassId, TypeId key, InfoValue& out, uint32_t* aux) {
  return getInfo(key, out, aux, Form::indexed(classId, index),
                 Form::indexed(outerClassId, outerIndex));
}

PsStatus psGetInfoById(int32_t id, TypeId classId, TypeId key, InfoValue& out, uint32_t* aux) {
  return getInfo(key, out, aux, Form::identified(classId, id));
}

PsStatus psGetInfoByIdId(int32_t id, int32_t outerId, TypeId classId, TypeId outerClassId,
                         TypeId key, InfoValue& out, uint32_t* aux) {
  return getInfo(key, out, aux, Form::identified(classId, id),
                 Form::identified(outerClassId, outerId));
}

PsStatus psGetBackgroundLayerInfo(TypeId key, InfoValue& out, uint32_t* aux) {
  return getInfo(key, out, aux, Form::property("BckL"_id, "Bckg"_id), kCurrentDocument);
}

PsStatus psConvertInfo(const InfoValue& value, int32_t& out) {
  if (const auto* real = std::get_if<double>(&value)) {
    const bool fits = *real > INT32_MIN - 1.0 && *real < INT32_MAX + 1.0;
    if (!fits) return kPsDoesNotFit;
    out = static_cast<int32_t>(*real);
  } else if (const auto* code = std::get_if<InfoCode>(&value)) {
    out = static_cast<int32_t>(code->value);
  } else if (!assignIfHeld<int32_t>(value, out)) {
    return mismatchUnlessMissing(value);
  }
  return kPsOk;
}

PsStatus psConvertInfo(const InfoValue& value, double& out) {
  if (assignIfHeld<double>(value, out) || assignIfHeld<int32_t>(value, out)) return kPsOk;
  return mismatchUnlessMissing(value);
}

PsStatus psConvertInfo(const InfoValue& value, std::string& out) {
  return assignIfHeld<std::string>(value, out) ? kPsOk : mismatchUnlessMissing(value);
}

ActionDescriptor descriptorIn(const InfoValue& value) {
  const auto* descriptor = std::get_if<OwnedDescriptor>(std::get_if<HostObject>(&value));
  return descriptor ? descriptor->get() : nullptr;
}
