// What Kestrow exports to the host.
#include "flaexport/plugin/host_allocator.h"
#include "flaexport/plugin/messages.h"
#include "flaexport/plugin/selectors.h"

#ifdef _WIN32
#define KESTROW_EXPORT extern "C" __declspec(dllexport)
#else
#define KESTROW_EXPORT extern "C" __attribute__((visibility("default")))
#endif

KESTROW_EXPORT host::ExportEntry PluginMain;

void PluginMain(int16_t selector, void* record, intptr_t* data, host::Error* result) try {
  using namespace kestrow;
  const auto step = static_cast<host::ExportSelector>(selector);
  if (step == host::ExportSelector::kAbout) {
    aboutBox();
    return;
  }
  auto& exportRecord = *static_cast<host::ExportRecord*>(record);
  HostAllocator allocator(exportRecord.sSPBasic, exportRecord.bufferProcs);
  const AllocatorScope scope(allocator);
  runSelector(step, exportRecord, *data, *result);
} catch (...) {
  // The export shows its own failures. What is left is to lack the memory even for that.
  *result = host::kOutOfMemory;
}
