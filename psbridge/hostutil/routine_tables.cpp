#include "psbridge/hostutil/routine_tables.h"

#include <cstring>

#include "platform/host/handles.h"
#include "psbridge/hostutil/alerts.h"

namespace hostutil {
namespace {

using host::TableHeader;

constexpr TableHeader kImageRoutines = {1, 2};
constexpr TableHeader kChannelRoutines = {1, 3};

struct AnyTable {
  TableHeader header;
  host::UnusedSlot first;
};

bool hasRoutine(const TableHeader* table, int index) {
  host::UnusedSlot routine = nullptr;
  const char* first = reinterpret_cast<const char*>(table) + offsetof(AnyTable, first);
  std::memcpy(&routine, first + index * sizeof routine, sizeof routine);
  return routine != nullptr;
}

bool isComplete(const TableHeader* table, TableHeader needed, bool* newer) {
  if (newer) *newer = table && table->version > needed.version;
  if (!table || table->version != needed.version || table->routineCount < needed.routineCount)
    return false;
  for (int index = 0; index < needed.routineCount; ++index) {
    if (!hasRoutine(table, index)) return false;
  }
  return true;
}

template <typename Procs>
bool isComplete(const Procs* procs, bool* newer = nullptr) {
  return isComplete(procs ? &procs->header : nullptr, {Procs::kVersion, Procs::kRoutineCount},
                    newer);
}

const char* firstVersionWith(Facility facility) {
  switch (facility) {
    case Facility::kBuffers:
    case Facility::kPixelDisplay: return "2.5";
    case Facility::kHandles: return "2.502";
    case Facility::kChannelRoutines:
    case Facility::kDescriptors: return "4.0";
    default: return "3.0";
  }
}

}  // namespace

bool bufferRoutinesAvailable(const host::BufferProcs* procs, bool* newer) {
  return isComplete(procs, newer);
}

bool handleRoutinesAvailable(const host::HandleProcs* procs, bool* newer) {
  return hostHandleProcsAvailable(procs, newer) &&
         procs->header.routineCount >= host::HandleProcs::kRoutineCount;
}

bool resourceRoutinesAvailable(const host::ResourceProcs* procs, bool* newer) {
  return isComplete(procs, newer);
}

bool imageRoutinesAvailable(const TableHeader* procs, bool* newer) {
  return isComplete(procs, kImageRoutines, newer);
}

bool channelRoutinesAvailable(const TableHeader* procs, bool* newer) {
  return isComplete(procs, kChannelRoutines, newer);
}

bool descriptorRoutinesAvailable(const host::DescriptorParameters* parameters) {
  return descriptorProcsAvailable(parameters) && isComplete(parameters->write);
}

bool warnUnless(bool available, Facility facility) {
  if (!available) showAlert(Alert::kHostTooOld, {firstVersionWith(facility)});
  return available;
}

}  // namespace hostutil
