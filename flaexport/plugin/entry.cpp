// What Kestrow exports to the host.
#include "flaexport/plugin/host_allocator.h"
#include "flaexport/plugin/messages.h"
#include "flaexport/plugin/selectors.h"
#include "platform/host/plugin_entry.h"

#ifdef _WIN32
#include "flaexport/plugin/file_name_dialog.h"
#include "platform/os/win32/window_dialog.h"
#endif

PLUGIN_ENTRY host::ExportEntry PluginMain;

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

#ifdef _WIN32
#ifndef _WIN64
// The 32-bit export is "_ExportProc@16". The linker adds the suffix, but not the underscore.
#define ExportProc _ExportProc
#endif

// The procedure of the dialog EXPORTPARAM, whose parameter is the counted string to offer.
PLUGIN_ENTRY INT_PTR CALLBACK ExportProc(HWND window, UINT message, WPARAM detail,
                                         LPARAM parameter) try {
  static kestrow::FileNameDialog handler({});
  if (message == WM_INITDIALOG) {
    const auto* name = reinterpret_cast<const host::CountedString*>(parameter);
    handler = kestrow::FileNameDialog(name ? *name : host::CountedString{});
  }
  return os::WindowDialog(window).dispatch(handler, message, detail);
} catch (...) {
  return EndDialog(window, IDCANCEL);
}
#endif
