#include "platform/host/descriptor_procs.h"

#include <algorithm>
#include <span>

#include "platform/host/handles.h"

namespace host {
namespace {

template <typename Procs>
bool isKnown(const Procs* procs) {
  return procs && procs->header.version == Procs::kVersion &&
         procs->header.routineCount >= Procs::kRoutineCount;
}

bool areSet(std::span<const UnusedSlot> slots) {
  return std::find(slots.begin(), slots.end(), nullptr) == slots.end();
}

bool isComplete(const ReadDescriptorProcs& read) {
  return read.Open && read.Close && read.GetKey && read.GetAlias && areSet(read.unused3) &&
         areSet(read.unused9);
}

void disposeDescriptor(DescriptorParameters& parameters, const HandleProcs* handles) {
  if (parameters.descriptor) hostDisposeHandle(handles, parameters.descriptor);
  parameters.descriptor = nullptr;
}

}  // namespace

bool descriptorProcsAvailable(const DescriptorParameters* parameters) {
  return parameters && parameters->version == DescriptorParameters::kVersion &&
         isKnown(parameters->read) && isKnown(parameters->write) && isComplete(*parameters->read);
}

Error closeReader(DescriptorParameters& parameters, const HandleProcs* handles, ReadToken token) {
  const Error error = parameters.read->Close(token);
  disposeDescriptor(parameters, handles);
  return error;
}

Error closeWriter(DescriptorParameters& parameters, const HandleProcs* handles, WriteToken token) {
  disposeDescriptor(parameters, handles);
  const Error error = parameters.write->Close(token, &parameters.descriptor);
  parameters.recordInfo = DescriptorParameters::kRecordDialogOptional;
  return error;
}

}  // namespace host
