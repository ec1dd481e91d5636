// Questions about the host, the current document and the selected layer.

#include "psbridge/workers/queries.h"

#include "platform/host/module_paths.h"
#include "platform/os/files.h"
#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/signature.h"
#include "psbridge/workers/info.h"

namespace binding {
namespace {

constexpr int32_t kNoOrdinal = -1;

// After a failure the value is 0 or "".
template <typename Value>
void returnAnswerOf(PsStatus (*worker)(Value&)) {
  takeArguments();
  Value value = {};
  const PsStatus status = worker(value);
  lhReturnValues(value, status);
}

}  // namespace

void documentCount() { returnAnswerOf(psGetDocumentCount); }
void layerCount() { returnAnswerOf(psGetLayerCount); }
void selectedLayerName() { returnAnswerOf(psGetSelectedLayerName); }
void selectedLayerId() { returnAnswerOf(psGetSelectedLayerId); }
void selectedLayerIndex() { returnAnswerOf(psGetSelectedLayerIndex); }
void selectedDocumentPath() { returnAnswerOf(psGetSelectedDocPathname); }

// (get-doc-pathname identifier [ordinal])
void documentPath() {
  const auto [identifier, ordinal] = takeArguments<arg::Integer, arg::IntegerOr<kNoOrdinal>>();
  std::string path;
  const PsStatus status = psGetDocPathname(path, identifier, ordinal);
  lhReturnValues(path, status);
}

// (width height), cut to integers.
void selectedDocumentDimensions() {
  takeArguments();
  double exactWidth = 0;
  double exactHeight = 0;
  int32_t width = 0;
  int32_t height = 0;
  PsStatus status = psGetSelectedDocDimensions(exactWidth, exactHeight);
  if (status == kPsOk) status = psConvertInfo(exactWidth, width);
  if (status == kPsOk) status = psConvertInfo(exactHeight, height);
  lhReturnValues(status == kPsOk ? lhList(width, height) : kNil, status);
}

// (major minor fix), with 0 for what could not be read.
lhRef hostVersion() {
  takeArguments();
  HostVersion version;
  psGetHostVersion(version);
  return lhList(version.major, version.minor, version.fix);
}

lhRef directorySeparator() {
  takeArguments();
  return toLisp(std::string(1, os::directorySeparator()));
}

lhRef pathToPlugin() {
  takeArguments();
  return toLisp(host::getPluginPath());
}

lhRef pathToHost() {
  takeArguments();
  return toLisp(host::getHostAppPath());
}

// Bound to no name: a way to try the passing of arguments without a host.
lhRef sum() {
  const auto [a, b] = takeArguments<arg::Integer, arg::Integer>();
  return toLisp(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace binding
