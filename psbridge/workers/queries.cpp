/*
 * Reads properties of the host, its documents and the selected layer. Simple values go through
 * getProperty, which fetches with psGetInfo and converts to the caller's type. Paths and the
 * version take several suite calls, so these use a local Request, whose first failure becomes the
 * result.
 */
#include "psbridge/workers/queries.h"

#include "psbridge/workers/info.h"

using host::TypeId;

namespace {

constexpr uint32_t kNameSizeWithNul = 200;
constexpr size_t kPathSizeWithNul = 400;

// What `aux` carries depends on the property: a unit for the dimensions, a buffer size for the
// layer name. A failed fetch returns before the conversion, so `out` is not touched here.
template <typename T>
PsStatus getProperty(TypeId classId, TypeId key, T& out, uint32_t* aux = nullptr) {
  InfoValue value;
  const PsStatus status = psGetInfo(classId, key, value, aux);
  return status != kPsOk ? status : psConvertInfo(value, out);
}

// Zeroed first, because getProperty can leave its output as it was.
PsStatus getCount(TypeId classId, TypeId key, int32_t& count) {
  count = 0;
  return getProperty(classId, key, count);
}

PsStatus getPathname(const Form& document, std::string& path) {
  Request request;
  const OwnedDescriptor answer =
      request.get(request.makeReference({Form::property("FilR"_id), document}));
  // A get that succeeds without an answer becomes an error here. If the get itself failed, check
  // keeps that earlier code.
  if (!answer) request.check(host::kMissingParameter);
  if (request.status() != kPsOk) return request.status();

  OwnedHandle alias;
  request.check(ActionDescriptorSuite->GetAlias(answer.get(), "FilR"_id, Receiver(alias)));
  if (request.status() != kPsOk) return request.status();
  const std::optional<std::string> text = psHandleToCString(alias.get());
  if (!text) return kPsOutOfMemory;
  // The limit counts a closing nul: 399 bytes pass, 400 do not.
  if (text->size() >= kPathSizeWithNul) return kPsDoesNotFit;
  path = *text;
  return kPsOk;
}

}  // namespace

PsStatus psGetHostVersion(HostVersion& version) {
  InfoValue value;
  TypeId ignoredClass = 0;
  Request request;
  request.check(psGetInfo("capp"_id, "HstV"_id, value, &ignoredClass));
  // Without a descriptor the caller's numbers stay. After a failed read the later ones are
  // skipped, so `major` may be new while `fix` is old.
  if (const host::ActionDescriptor numbers = descriptorIn(value)) {
    request.call(ActionDescriptorSuite->GetInteger, numbers, "VrsM"_id, &version.major);
    request.call(ActionDescriptorSuite->GetInteger, numbers, "VrsN"_id, &version.minor);
    request.call(ActionDescriptorSuite->GetInteger, numbers, "VrsF"_id, &version.fix);
  }
  return request.status();
}

PsStatus psGetDocumentCount(int32_t& count) { return getCount("capp"_id, "NmbD"_id, count); }

PsStatus psGetLayerCount(int32_t& count) { return getCount("Dcmn"_id, "NmbL"_id, count); }

PsStatus psIsDocumentDirty(bool& dirty) {
  // Starts from the caller's value, which therefore comes back when the host supplies none.
  int32_t flag = dirty;
  const PsStatus status = getProperty("Dcmn"_id, "IsDr"_id, flag);
  dirty = flag != 0;
  return status;
}

PsStatus psGetSelectedDocDimensions(double& width, double& height) {
  TypeId unit = "#Pxl"_id;
  if (const PsStatus status = getProperty("Dcmn"_id, "Wdth"_id, width, &unit)) return status;
  return getProperty("Dcmn"_id, "Hght"_id, height, &unit);
}

PsStatus psGetSelectedDocPathname(std::string& path) { return getPathname(kCurrentDocument, path); }

PsStatus psGetDocPathname(std::string& path, int32_t identifier, TypeId ordinal) {
  // Identifier 0 is looked up as an identifier; only negative values turn to the ordinal.
  return getPathname(identifier >= 0 ? Form::identified("Dcmn"_id, identifier)
                                     : Form::enumerated("Dcmn"_id, "Ordn"_id, ordinal),
                     path);
}

PsStatus psGetSelectedLayerName(std::string& name) {
  uint32_t size = kNameSizeWithNul;
  return getProperty("Lyr "_id, "Nm  "_id, name, &size);
}

PsStatus psGetSelectedLayerId(int32_t& identifier) {
  return getProperty("Lyr "_id, "LyrI"_id, identifier);
}

PsStatus psGetSelectedLayerIndex(int32_t& index) {
  return getProperty("Lyr "_id, "ItmI"_id, index);
}
