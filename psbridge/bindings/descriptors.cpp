// Building and reading descriptors from Lisp. The first argument is the descriptor's number.

#include "psbridge/workers/descriptors.h"

#include "psbridge/bindings/bindings.h"
#include "psbridge/bindings/held_objects.h"
#include "psbridge/bindings/signature.h"
#include "psbridge/workers/web_export.h"

namespace binding {
namespace {

using namespace arg;

// Calls the worker with the descriptor, the other arguments and the outputs.
template <auto worker, typename... Kinds, typename... Outputs>
PsStatus onDescriptor(Outputs&... outputs) {
  const auto call = [&](int32_t number, const auto&... values) {
    const host::ActionDescriptor descriptor = psHeldDescriptor(number);
    return descriptor ? worker(descriptor, forWorker(values)..., outputs...) : kPsUnknownHandle;
  };
  return std::apply(call, takeArguments<Integer, Kinds...>());
}

template <auto worker, typename... Kinds>
lhRef put() {
  return toLisp(onDescriptor<worker, Integer, Kinds...>());
}

template <auto worker, typename Number, typename... Kinds>
void getNumber() {
  Number number = 0;
  const PsStatus status = onDescriptor<worker, Kinds...>(number);
  lhReturnValues(number, status);
}

PsStatus readWholeString(host::ActionDescriptor from, host::TypeId key, std::string& text) {
  uint32_t length = 0;
  const PsStatus status = psDescGetStringLength(from, key, length);
  return status != kPsOk ? status : psDescGetString(from, key, length, text);
}

}  // namespace

// (action-descriptor--make)
void makeDescriptor() {
  takeArguments();
  OwnedDescriptor made;
  const PsStatus status = psDescMake(made);
  lhReturnValues(status == kPsOk ? psHold(std::move(made)) : 0, status);
}

// (ad--put-enumerated descriptor key type value)
lhRef putEnumerated() { return put<psDescPutEnumerated, Integer, Integer>(); }

// (ad--put-... descriptor key value)
lhRef putBoolean() { return put<psDescPutBoolean, Flag>(); }
lhRef putInteger() { return put<psDescPutInteger, Integer>(); }
lhRef putFloat() { return put<psDescPutFloat, Integer>(); }
lhRef putString() { return put<psDescPutString, Text>(); }

// (ad--get-count descriptor)
void getCount() { getNumber<psDescGetCount, uint32_t>(); }

// (ad--get-key descriptor index)
void getKey() { getNumber<psDescGetKey, host::TypeId, Integer>(); }

// (ad--get-... descriptor key)
void getType() { getNumber<psDescGetType, host::TypeId, Integer>(); }
void getInteger() { getNumber<psDescGetInteger, int32_t, Integer>(); }

void getString() {
  std::string text;
  const PsStatus status = onDescriptor<readWholeString, Integer>(text);
  lhReturnValues(status == kPsOk ? toLisp(text) : kNil, status);
}

void getObject() {
  host::TypeId classId = 0;
  OwnedDescriptor object;
  const PsStatus status = onDescriptor<psDescGetObject, Integer>(classId, object);
  if (status != kPsOk) return lhReturnValues(kNil, kNil, status);
  lhReturnValues(psHold(std::move(object)), classId, status);
}

// (save-for-web options path), after which the options are gone, whatever came of it.
lhRef saveForWeb() {
  const auto [number, path] = takeArguments<Integer, Text>();
  OwnedDescriptor options = psTakeHeldDescriptor(number);
  return toLisp(options ? psSaveForWeb(std::move(options), path.c_str()) : kPsUnknownHandle);
}

}  // namespace binding
