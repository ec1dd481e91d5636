#include "psbridge/workers/descriptors.h"

#include "psbridge/workers/suites.h"

using host::ActionDescriptor;
using host::TypeId;

PsStatus psDescMake(OwnedDescriptor& made) { return ActionDescriptorSuite->Make(Receiver(made)); }

PsStatus psDescPutEnumerated(ActionDescriptor to, TypeId key, TypeId type, TypeId value) {
  return ActionDescriptorSuite->PutEnumerated(to, key, type, value);
}

PsStatus psDescPutBoolean(ActionDescriptor to, TypeId key, bool value) {
  return ActionDescriptorSuite->PutBoolean(to, key, value);
}

PsStatus psDescPutInteger(ActionDescriptor to, TypeId key, int32_t value) {
  return ActionDescriptorSuite->PutInteger(to, key, value);
}

PsStatus psDescPutFloat(ActionDescriptor to, TypeId key, float value) {
  return ActionDescriptorSuite->PutFloat(to, key, value);
}

PsStatus psDescPutString(ActionDescriptor to, TypeId key, const char* text) {
  return ActionDescriptorSuite->PutString(to, key, text);
}

PsStatus psDescGetCount(ActionDescriptor from, uint32_t& count) {
  return ActionDescriptorSuite->GetCount(from, &count);
}

PsStatus psDescGetKey(ActionDescriptor from, uint32_t index, TypeId& key) {
  return ActionDescriptorSuite->GetKey(from, index, &key);
}

PsStatus psDescGetType(ActionDescriptor from, TypeId key, TypeId& type) {
  return ActionDescriptorSuite->GetType(from, key, &type);
}

PsStatus psDescGetInteger(ActionDescriptor from, TypeId key, int32_t& value) {
  return ActionDescriptorSuite->GetInteger(from, key, &value);
}

PsStatus psDescGetStringLength(ActionDescriptor from, TypeId key, uint32_t& length) {
  return ActionDescriptorSuite->GetStringLength(from, key, &length);
}

PsStatus psDescGetString(ActionDescriptor from, TypeId key, uint32_t length, std::string& text) {
  std::string buffer(size_t{length} + 1, '\0');
  const PsStatus status = ActionDescriptorSuite->GetString(from, key, buffer.data(), length + 1);
  if (status == kPsOk) text = buffer.c_str();
  return status;
}

PsStatus psDescGetObject(ActionDescriptor from, TypeId key, TypeId& classId,
                         OwnedDescriptor& object) {
  return ActionDescriptorSuite->GetObject(from, key, &classId, Receiver(object));
}
